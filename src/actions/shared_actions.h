#pragma once

#include "actions/shared_load.h"
#include "app_context.h"

#include <QCoro/QCoroTask>
#include <QString>

// Renews the access token; on success uploads the device token without waiting for it. True
// when a new access token was stored.
QCoro::Task<bool> refreshToken(AppContext context);
// The renewal itself. A parent session is never renewed: the parent sign-in stores no refresh
// token, and a student's refresh token left on the device must not turn it into student access.
QCoro::Task<bool> refreshTokenOnce(AppContext context);
QCoro::Task<> sendFCMToken(AppContext context);
// Reloads the semester list into the state store and tells its watchers; true on success.
QCoro::Task<bool> fetchSemester(AppContext context);
// The semester list's request and store step, for pages that add their own notices and renewal.
SharedLoad semesterLoad(AppContext context);
// The e-mail address under which a sign-in name keeps its cloud account; the name as typed when
// the backend does not give one.
QCoro::Task<QString> verifyEmail(AppContext context, QString text);
