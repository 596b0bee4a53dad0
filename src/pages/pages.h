#pragma once

#include "vantor/nav/page_registry.h"

#include <QUrl>

// The view file of a page or dialog class in the pages or components module ("LoginWidget" → its
// .qml file).
QUrl pageView(const QString &viewName);
// True when either module has a view of that name.
bool hasPageView(const QString &viewName);

// Adds the view of every routed page class that has one to the registry the router starts from.
void registerPages(PageRegistry &registry);
