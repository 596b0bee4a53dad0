#pragma once

#include "backend/analytics/analytics_logger.h"

#include <QList>
#include <QPair>
#include <QStringList>

// Keeps every event handed over, in order.
class RecordingAnalyticsSink : public AnalyticsSink {
public:
    void logEvent(const QString &name, const Json &parameters) override { events.append({name, parameters}); }

    QStringList names() const {
        QStringList list;
        for (const auto &[name, parameters] : events)
            list << name;
        return list;
    }

    QList<QPair<QString, Json>> events;
};
