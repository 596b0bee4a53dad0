#include "quick_item_search.h"

#include <QQuickItem>

QQuickItem *findVisibleItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &match) {
    if (root->isVisible() && match(root))
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findVisibleItem(child, match))
            return found;
    return nullptr;
}

QQuickItem *findVisibleNamed(QQuickItem *root, const QString &name) {
    return findVisibleItem(root, [&name](QQuickItem *item) { return item->objectName() == name; });
}

QQuickItem *findTappableNamed(QQuickItem *root, const QString &name) {
    const QRectF area = root->mapRectToScene(root->boundingRect());
    return findVisibleItem(
        root, [&](QQuickItem *item) { return item->objectName() == name && area.contains(centreOf(item)); });
}

QPoint centreOf(QQuickItem *item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
