#pragma once

#include <QPoint>

#include <functional>

class QQuickItem;
class QString;

// The first visible item at or below root that matches, depth first; null without one.
QQuickItem *findVisibleItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &match);
// The first visible item of that object name at or below root; null without one.
QQuickItem *findVisibleNamed(QQuickItem *root, const QString &name);
// The item's centre in scene coordinates, where a tap lands.
QPoint centreOf(QQuickItem *item);
