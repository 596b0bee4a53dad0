#pragma once

#include <QSize>

class QQmlApplicationEngine;
class QQuickWindow;

// The application's style and fonts, before the first view loads.
void setUpLook();
// A window that holds the navigation host over the services of the running fixture, shown at size
// when one is given, with the notices over it as the application's window has them when asked;
// null when it could not be built.
QQuickWindow *openNavigationWindow(QQmlApplicationEngine &engine, QSize size = {}, bool withNotices = false);
