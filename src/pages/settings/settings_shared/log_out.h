#pragma once

#include "app_context.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

// Signs the user out on this device: tells the backend without waiting (with the tokens as they
// were), clears everything of the signed-in person from the store, signs the cloud account out
// and opens "Login" while page still exists. Only the remembered sign-in names and school, the
// first-start flag and the foreground flag stay. firstEvent names the page's button.
QCoro::Task<> logOut(AppContext context, QString firstEvent, QPointer<QObject> page);
