#pragma once

#include "navigation_window.h"

class QQuickItem;
class QString;

// For the programs that draw pictures compared by hand, besides the navigation window.
// Waits for the window to settle, then for one more frame.
void settle(QQuickWindow *window, int ms);
// The first item of that object name below item, depth first; null without one.
QQuickItem *findByName(QQuickItem *item, const QString &name);
