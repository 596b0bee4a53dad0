#pragma once

#include "vantor/json/json_value.h"

#include <QString>

// Where analytics events end up. Collection is off in the shipped program, so production wires
// no sink; tests record what was logged.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void logEvent(const QString &name, const Json &parameters) = 0;
};

// Logs the events of pages and components; never waits for the analytics service.
class AnalyticsLogger {
public:
    explicit AnalyticsLogger(AnalyticsSink *sink = nullptr)
        : m_sink(sink) {}

    void logFirebaseEvent(const QString &name, const Json &parameters = Json::object()) const;

private:
    AnalyticsSink *m_sink;
};
