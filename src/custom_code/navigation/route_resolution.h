#pragma once

#include "custom_code/navigation/route_table.h"
#include "vantor/json/json_value.h"
#include "vantor/nav/routes.h"
#include "vantor/nav/vt_parameters.h"

#include <QString>

// The page a shell tab shows when nothing replaces it.
PageSpec tabOwnPage(const QString &tabName);

ResolvedRoute resolveRoute(const VTRoute &route, const VTParameters &parameters, bool loggedIn);

// A location is a path with an optional percent-encoded query ("/homePage?rows=12").
ResolvedRoute resolveLocation(const QString &location, const ParamMap &extraMap, bool loggedIn);

// The location of a named route with its query parameters; none for an unknown name.
std::optional<QString> locationFor(const QString &routeName, const QMap<QString, QString> &queryParameters);

// The routes above, for the router.
Routes appRoutes();
