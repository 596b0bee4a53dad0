#pragma once

#include "vantor/json/json_value.h"
#include "vantor/nav/param_value.h"

#include <QMap>
#include <QString>

#include <optional>

// The parameters of one page opened from a notification. No route requires path parameters, so
// every value travels in the extra map, typed.
struct ParameterData {
    ParamMap allParams;

    QMap<QString, QString> pathParameters() const { return {}; }
    const ParamMap &extra() const { return allParams; }
};

// The parameters of routeName read from the decoded "parameterData" object; none when the route
// cannot be opened by a notification. Only whole numbers, flags and texts are taken.
std::optional<ParameterData> buildParameterData(const QString &routeName, const Json &parameters);
