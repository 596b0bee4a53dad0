#pragma once

class QQmlApplicationEngine;
class QQuickItem;
class QString;
class QQuickWindow;

// For the programs that draw pictures compared by hand: the program's style and fonts, and a
// window that holds the navigation host over the fixture's services.
void setUpLook();
// Null when the window could not be built.
QQuickWindow *openNavigationWindow(QQmlApplicationEngine &engine);
// Waits for the window to settle, then for one more frame.
void settle(QQuickWindow *window, int ms);
// The first item of that object name below item, depth first; null without one.
QQuickItem *findByName(QQuickItem *item, const QString &name);
