#pragma once

class QQmlApplicationEngine;
class QQuickWindow;

// The application's style and fonts, before the first view loads.
void setUpLook();
// A window that holds the navigation host over the services of the running fixture; null when it
// could not be built.
QQuickWindow *openNavigationWindow(QQmlApplicationEngine &engine);
