#pragma once

#include "backend/analytics/analytics_logger.h"

#include <QList>
#include <QStringList>

// Keeps every event handed over, in order: its name and its parameters.
class RecordingAnalyticsSink : public AnalyticsSink {
public:
    void logEvent(const QString &name, const Json &eventParameters) override {
        events.append(name);
        parameters.append(eventParameters);
    }
    void clear() {
        events.clear();
        parameters.clear();
    }

    QStringList events;
    QList<Json> parameters; // beside events
};
