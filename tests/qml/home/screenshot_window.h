#pragma once

class QQmlApplicationEngine;
class QQuickWindow;

// For the programs that draw pictures compared by hand: the program's style and fonts, and a
// window that holds the navigation host over the fixture's services.
void setUpLook();
// Null when the window could not be built.
QQuickWindow *openNavigationWindow(QQmlApplicationEngine &engine);
// Waits for the window to settle, then for one more frame.
void settle(QQuickWindow *window, int ms);
