#pragma once

#include <functional>

class QQuickItem;

// The first visible item at or below root that matches, depth first; null without one.
QQuickItem *findVisibleItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &match);
