/*
 * Turns a location or a route into the page to show and how to show it. resolveLocation finds the
 * route by its exact path, collects the query into a VTParameters and hands both to resolveRoute.
 * resolveRoute picks the shell placement from the route's display kind and fills the page's
 * arguments through buildPage. locationFor goes the other way, from a route name to a location,
 * and appRoutes hands both functions to the router.
 */
#include "custom_code/navigation/route_resolution.h"

#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// An absent parameter becomes null, which buildPage reads as "not given"; a QString is converted
// to std::string so that Json can hold it.
Json toJson(const std::optional<ParamValue> &value) {
    if (!value)
        return nullptr;
    return std::visit(
        [](const auto &typed) -> Json {
            using T = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<T, QString>)
                return typed.toStdString();
            else if constexpr (std::is_same_v<T, qint64> || std::is_same_v<T, double> ||
                               std::is_same_v<T, bool> || std::is_same_v<T, Json>)
                return typed;
            else
                return nullptr; // no route takes the other kinds
        },
        *value);
}

// Every declared parameter gets an argument, in declaration order, and a null value, whether
// absent or given as null, takes the route's absentValue. For HomePage with only rows=12: rows is
// 12, isLoaded is false, and forwardPassed is null.
PageSpec buildPage(const VTRoute &route, const VTParameters &parameters) {
    PageSpec page{route.pageName};
    for (const RouteParam &param : route.params) {
        Json value = toJson(parameters.getParam(param.name, param.kind));
        page.arguments[param.name.toStdString()] = value.is_null() ? param.absentValue : std::move(value);
    }
    return page;
}

// Signed in, the start route shows HomePage's own page inside the shell with the HomePage tab
// highlighted; otherwise the login page is shown alone.
ResolvedRoute initialChoice(bool loggedIn) {
    if (loggedIn)
        return {initialRouteName.toString(), tabOwnPage(u"HomePage"_s), true, u"HomePage"_s};
    return {initialRouteName.toString(), PageSpec{u"LoginWidget"_s}};
}

} // namespace

// Built from empty parameters, so every argument is the route's absentValue, for HomePage isLoaded
// false and rows 11.
PageSpec tabOwnPage(const QString &tabName) {
    const VTRoute *route = findRouteByName(tabName);
    Q_ASSERT(route && route->display == RouteDisplay::Tab);
    return buildPage(*route, VTParameters({}));
}

ResolvedRoute resolveRoute(const VTRoute &route, const VTParameters &parameters, bool loggedIn) {
    switch (route.display) {
    case RouteDisplay::Initial:
        return initialChoice(loggedIn);
    case RouteDisplay::Tab:
        // A tab opened with no parameters shows its own default page, the same one the shell shows
        // for that tab.
        if (parameters.isEmpty())
            return {route.name, tabOwnPage(route.name), true, route.name};
        // Absences with parameters is the one tab route shown alone, outside the shell, like an
        // Alone route.
        if (route.name == u"Absences")
            return {route.name, buildPage(route, parameters)};
        return {route.name, buildPage(route, parameters), true, route.name};
    case RouteDisplay::InsideShell:
        return {route.name, buildPage(route, parameters), true, QString()};
    case RouteDisplay::Alone:
        break;
    }
    return {route.name, buildPage(route, parameters)};
}

ResolvedRoute resolveLocation(const QString &location, const ParamMap &extraMap, bool loggedIn) {
    const QUrl url(location);
    const VTRoute *route = findRouteByPath(url.path());
    // An unknown path falls back to the start choice, with matched cleared.
    if (!route) {
        ResolvedRoute error = initialChoice(loggedIn);
        error.matched = false;
        return error;
    }
    VTRouteState state;
    // The query is read encoded and its items decoded, so "%26" inside a value arrives as "&"
    // instead of splitting the value.
    const QUrlQuery query(url.query(QUrl::FullyEncoded));
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded))
        state.queryParameters.insert(key, value);
    state.extraMap = extraMap;
    return resolveRoute(*route, VTParameters(std::move(state)), loggedIn);
}

std::optional<QString> locationFor(const QString &routeName, const QMap<QString, QString> &queryParameters) {
    const VTRoute *route = findRouteByName(routeName);
    if (!route)
        return std::nullopt;
    QString location = route->path;
    QString separator = u"?"_s;
    // QMap iterates in key order, so {rows: 12, isLoaded: true} for HomePage gives
    // "/homePage?isLoaded=true&rows=12"; keys and values are percent-encoded, so a space becomes
    // %20.
    for (auto it = queryParameters.cbegin(); it != queryParameters.cend(); ++it) {
        location += separator + QString::fromLatin1(QUrl::toPercentEncoding(it.key())) + u'=' +
                    QString::fromLatin1(QUrl::toPercentEncoding(it.value()));
        separator = u"&"_s;
    }
    return location;
}

Routes appRoutes() {
    return {resolveLocation, locationFor};
}
