/*
 * Turns a notification's decoded parameters into the typed parameters of a named route.
 */
#include "backend/push_notifications/parameter_data.h"

#include "custom_code/navigation/route_table.h"
#include "vantor/nav/get_parameter.h"

namespace {
// Only these three kinds are read from a notification; every other parameter of a route is
// skipped.
bool takenFromNotification(ParamType kind) {
    return kind == ParamType::Int || kind == ParamType::Bool || kind == ParamType::String;
}
} // namespace

std::optional<ParameterData> buildParameterData(const QString &routeName, const Json &parameters) {
    const VTRoute *route = findRouteByName(routeName);
    // An unknown route and the initial route both give none, so no page is pushed.
    if (!route || route->name == initialRouteName)
        return std::nullopt;
    ParameterData data;
    for (const RouteParam &param : route->params) {
        if (!takenFromNotification(param.kind))
            continue;
        // A parameter that is missing or cannot be read as its kind is left out without failing.
        if (std::optional<ParamValue> value = getParameter(parameters, param.name, param.kind))
            data.allParams.emplace(param.name, std::move(*value));
    }
    return data;
}
