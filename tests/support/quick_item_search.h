#pragma once

#include <QPoint>

#include <functional>

class QQuickItem;
class QString;

// The first visible item at or below root that matches, depth first; null without one.
QQuickItem *findVisibleItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &match);
// Whether item is an instance of the QML type of that name (a component file's root, as "Foo" for
// Foo.qml), or of a type that a component declares with it as its root.
bool isOfQmlType(const QQuickItem *item, const QString &type);
// The first visible item of that QML type at or below root; null without one.
QQuickItem *findVisibleOfType(QQuickItem *root, const QString &type);
// The first visible item of that object name at or below root; null without one.
QQuickItem *findVisibleNamed(QQuickItem *root, const QString &name);
// The first visible item of that name whose centre lies inside root, where a tap reaches it (a
// swipe view's other pages are visible too, beside it); null without one.
QQuickItem *findTappableNamed(QQuickItem *root, const QString &name);
// The item's centre in scene coordinates, where a tap lands.
QPoint centreOf(QQuickItem *item);
