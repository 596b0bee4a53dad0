#pragma once

#include "vantor/json/json_value.h"
#include "vantor/nav/param_value.h"

#include <QMap>
#include <QString>

#include <functional>
#include <optional>

// A page to show: its class name and its constructor parameters by name (null: none).
struct PageSpec {
    QString pageName;
    Json arguments = Json::object();

    friend bool operator==(const PageSpec &, const PageSpec &) = default;
};

// What one router location shows.
struct ResolvedRoute {
    QString routeName;
    PageSpec page;
    bool inShell = false;
    QString shellTab{};  // empty: no tab highlighted
    bool matched = true; // false: no route has this path; the error page makes the start route's choice

    friend bool operator==(const ResolvedRoute &, const ResolvedRoute &) = default;
};

// The application's routes as the router asks them: what a location shows (depending on whether
// someone is signed in), and the location of a named route with its query values (none for an
// unknown name).
struct Routes {
    std::function<ResolvedRoute(const QString &location, const ParamMap &extraMap, bool loggedIn)> resolve;
    std::function<std::optional<QString>(const QString &routeName, const QMap<QString, QString> &query)>
        locationOf;
};
