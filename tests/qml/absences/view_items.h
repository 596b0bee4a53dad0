/*
 * Finds visible Quick items depth first, by a predicate or by objectName, and maps an item's
 * centre to scene coordinates for clicks.
 */
#pragma once

#include <QQuickItem>

#include <functional>

// The first visible item, depth first, that matches.
inline QQuickItem *findVisible(QQuickItem *item, const std::function<bool(QQuickItem *)> &match) {
    // A hidden item also hides its whole subtree, so its children are never searched.
    if (!item->isVisible())
        return nullptr;
    if (match(item))
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findVisible(child, match))
            return found;
    return nullptr;
}

inline QQuickItem *findNamed(QQuickItem *root, const QString &name) {
    return findVisible(root, [&name](QQuickItem *item) { return item->objectName() == name; });
}

inline QPoint centreOf(QQuickItem *item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
