#pragma once

#include "app_context.h"

#include <QCoro/QCoroTask>
#include <QString>

// The events a page logs around the account creation of its mirror step.
struct MirrorCreationEvents {
    QString actionBlock;
    QString auth;
};

// Mirrors a backend sign-in in the cloud account of the same e-mail (found through verifyEmail)
// with the given secret: one sign-in, and when no cloud user is signed in afterwards the account
// is created and signed in once more. The first sign-in's authentication error is expected and
// not shown; a later one was shown by the account service. The mirror goes on after them; any other error
// ends the mirror step there, so that the page can go on without a cloud user.
QCoro::Task<> mirrorSignIn(AppContext context, QString typedEmail, QString secret,
                           MirrorCreationEvents creationEvents);
