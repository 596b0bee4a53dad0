#pragma once

#include "vantor/json/json_value.h"
#include "vantor/nav/route_table.h"
#include "vantor/nav/vt_parameters.h"

#include <QString>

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

// The page a shell tab shows when nothing replaces it.
PageSpec tabOwnPage(const QString &tabName);

ResolvedRoute resolveRoute(const VTRoute &route, const VTParameters &parameters, bool loggedIn);

// A location is a path with an optional percent-encoded query ("/homePage?rows=12").
ResolvedRoute resolveLocation(const QString &location, const ParamMap &extraMap, bool loggedIn);

// The location of a named route with its query parameters; none for an unknown name.
std::optional<QString> locationFor(const QString &routeName, const QMap<QString, QString> &queryParameters);
