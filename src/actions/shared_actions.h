#pragma once

#include "backend/api_requests/api_call_support.h"

#include <QCoro/QCoroTask>
#include <QString>

class SnackBarService;
class VTAppState;
class VTRouter;

// What the shared actions reach of the page that runs them: the backend, the state store, the
// router and the snack bars. All of them live as long as the process.
struct ActionContext {
    BackendEndpoint backend;
    VTAppState *appState = nullptr;
    VTRouter *router = nullptr;
    SnackBarService *snackBars = nullptr;
};

// Renews the access token; on success uploads the device token without waiting for it. True
// when a new access token was stored.
QCoro::Task<bool> refreshToken(ActionContext context);
// The renewal itself. A parent session is never renewed: the parent sign-in stores no refresh
// token, and a student's refresh token left on the device must not turn it into student access.
QCoro::Task<bool> refreshTokenOnce(ActionContext context);
QCoro::Task<> sendFCMToken(ActionContext context);
// Reloads the semester list into the state store and tells its watchers; true on success.
QCoro::Task<bool> fetchSemester(ActionContext context);
// The e-mail address under which a sign-in name keeps its cloud account; the name as typed when
// the backend does not give one.
QCoro::Task<QString> verifyEmail(BackendEndpoint backend, QString text);
