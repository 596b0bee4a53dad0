#pragma once

#include "backend/analytics/analytics_sink.h"

#include <QString>

#include <functional>

struct CloudAccount;

// Logs one event per page opening and per step of every action. Adds "user" (the signed-in
// account, or "unset"), drops null parameters, keeps numbers and sends every other value as its
// text cut to 100 characters. Never waits and reports nothing.
class AnalyticsLogger {
public:
    using CurrentUserUid = std::function<QString()>;

    AnalyticsLogger(AnalyticsSink &sink, CurrentUserUid currentUserUid);

    // A logger whose events go nowhere, for code that is given none.
    static const AnalyticsLogger &collectionOff();

    void logFirebaseEvent(const QString &eventName, Json parameters = Json::object()) const;
    // "sign_up" for the sign-in that created the account, else "login", with "method" "EMAIL".
    void logFirebaseAuthEvent(const CloudAccount &account) const;

private:
    AnalyticsSink &m_sink;
    CurrentUserUid m_currentUserUid;
};
