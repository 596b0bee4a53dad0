#pragma once

#include "backend/analytics/analytics_logger.h"

#include <QList>
#include <QStringList>

// Keeps every analytics event in the order it was logged.
class RecordingAnalyticsSink : public AnalyticsSink {
public:
    void logEvent(const QString &name, const Json &parameters) override {
        names.append(name);
        parameterLists.append(parameters);
    }

    QStringList names;
    QList<Json> parameterLists;
};
