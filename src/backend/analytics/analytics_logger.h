#pragma once

#include "vantor/json/json_value.h"

#include <QString>

#include <functional>

// Where analytics events go. Collection is off for the whole run, so the shipped sink drops
// every event; tests record them.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void logEvent(const QString &name, const Json &parameters) = 0;
};

class NullAnalyticsSink final : public AnalyticsSink {
public:
    void logEvent(const QString &, const Json &) override {}
};

// Logs one event per page opening and per step of every action. Adds "user" (the signed-in
// account, or "unset"), drops null parameters, keeps numbers and sends every other value as its
// text cut to 100 characters. Never waits and reports nothing.
class AnalyticsLogger {
public:
    using CurrentUserUid = std::function<QString()>;

    AnalyticsLogger(AnalyticsSink &sink, CurrentUserUid currentUserUid);

    void logFirebaseEvent(const QString &eventName, Json parameters = Json::object()) const;

private:
    AnalyticsSink &m_sink;
    CurrentUserUid m_currentUserUid;
};
