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
