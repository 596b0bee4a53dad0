/*
 * Searches a Qt Quick item tree depth first, each item before its children, for the first visible
 * item a predicate accepts. The type, name and tappable searches are only predicates handed to
 * findVisibleItem. centreOf gives the scene point that the tappable search tests and that a tap
 * would use.
 */
#include "quick_item_search.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;

QQuickItem *findVisibleItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &match) {
    if (root->isVisible() && match(root))
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findVisibleItem(child, match))
            return found;
    return nullptr;
}

bool isOfQmlType(const QQuickItem *item, const QString &type) {
    // QML-made types carry class names with the type name followed by "_QMLTYPE_" and a suffix, so
    // for "Foo" a name such as "Foo_QMLTYPE_3" matches while "FooBar_QMLTYPE_3" does not.
    return QString::fromLatin1(item->metaObject()->className()).startsWith(type + u"_QMLTYPE_"_s);
}

QQuickItem *findVisibleOfType(QQuickItem *root, const QString &type) {
    return findVisibleItem(root, [&type](QQuickItem *item) { return isOfQmlType(item, type); });
}

QQuickItem *findVisibleNamed(QQuickItem *root, const QString &name) {
    return findVisibleItem(root, [&name](QQuickItem *item) { return item->objectName() == name; });
}

QQuickItem *findTappableNamed(QQuickItem *root, const QString &name) {
    // The root's rectangle is mapped to scene coordinates once, so every candidate's centre is
    // compared in the same space.
    const QRectF area = root->mapRectToScene(root->boundingRect());
    return findVisibleItem(
        root, [&](QQuickItem *item) { return item->objectName() == name && area.contains(centreOf(item)); });
}

QPoint centreOf(QQuickItem *item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
