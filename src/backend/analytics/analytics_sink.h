#pragma once

#include "vantor/json/json_value.h"

#include <QString>

// Where analytics events go. The event is handed over and not awaited.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void logEvent(const QString &name, const Json &parameters) = 0;
};

// Collection is switched off for the whole run: events are dropped here.
class CollectionOffSink : public AnalyticsSink {
public:
    void logEvent(const QString &, const Json &) override {}
};
