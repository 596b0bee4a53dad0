#pragma once

#include "app_context.h"

#include <QCoro/QCoroTask>
#include <QString>

// The events a page logs around the account creation of its mirror step.
struct MirrorCreationEvents {
    QString actionBlock;
    QString auth;
};

// Whose sign-in is mirrored. A parent signs in with the student's e-mail address and a secret of
// their own (the code), so the parent's mirror is an account of its own beside the student's.
enum class MirrorRole { Student, Parent };

// The cloud address of a parent's mirror: the student's address with "+parent" before the "@".
QString parentMirrorEmail(const QString &studentEmail);

// Mirrors a backend sign-in in the cloud account of the same e-mail (found through verifyEmail;
// for a parent the address derived from it) with the given secret: one sign-in, and when no cloud
// user is signed in afterwards the account is created and signed in once more. The first sign-in's
// authentication error is expected and not shown; a later one was shown by the account service.
// The mirror goes on after them; any other error ends the mirror step there, so that the page can
// go on without a cloud user.
QCoro::Task<> mirrorSignIn(AppContext context, QString typedEmail, QString secret,
                           MirrorCreationEvents creationEvents, MirrorRole role = MirrorRole::Student);
