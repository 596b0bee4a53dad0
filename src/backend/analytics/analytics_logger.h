#pragma once

#include "backend/analytics/analytics_sink.h"
#include "backend/cloud/cloud_account.h"

#include <functional>

// Adds the signed-in account to every event, drops empty parameters, shortens long texts and
// hands the event to the sink. The process's logger is the one made last that still lives.
class AnalyticsLogger {
public:
    AnalyticsLogger(AnalyticsSink &sink, std::function<QString()> currentUserUid);
    ~AnalyticsLogger();
    AnalyticsLogger(const AnalyticsLogger &) = delete;
    AnalyticsLogger &operator=(const AnalyticsLogger &) = delete;

    void logEvent(const QString &name, Json parameters);

    static AnalyticsLogger *instance();

private:
    AnalyticsSink &m_sink;
    std::function<QString()> m_currentUserUid;
    AnalyticsLogger *m_previous;
};

// Logs on the process's logger; without one the event is dropped. parameters is a JSON object;
// null values are left out, numbers stay numbers, every other value is sent as its text form of
// at most 100 characters.
void logFirebaseEvent(const QString &name, Json parameters = Json::object());
// "sign_up" for the sign-in that created the account, else "login", with "method" "EMAIL".
void logFirebaseAuthEvent(const CloudAccount &account);
