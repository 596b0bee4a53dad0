#pragma once

#include "vantor/json/json_value.h"
#include "vantor/nav/param_type.h"

#include <QList>
#include <QString>

// How a route's page is shown: the start route's choice, a tab of the shell, inside the shell
// with no tab highlighted, or alone.
enum class RouteDisplay { Initial, Tab, InsideShell, Alone };

struct RouteParam {
    QString name;
    ParamType kind;
    Json absentValue; // null: the page receives none
};

struct VTRoute {
    QString name;
    QString path;
    RouteDisplay display;
    QString pageName;
    QList<RouteParam> params;
};

inline constexpr QStringView initialRouteName = u"_initialize";

// Every route of the application, the start route "/" first.
const QList<VTRoute> &routeTable();
const VTRoute *findRouteByName(QStringView name);
const VTRoute *findRouteByPath(QStringView path);

// The tab names of the shell, in bar order.
const QStringList &shellTabNames();
