/*
 * Helpers for the screenshot programs: settle waits a given time and then one requested frame, and
 * findByName searches the item tree depth first.
 */
#include "screenshot_window.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

void settle(QQuickWindow *window, int ms) {
    QTest::qWait(ms);
    window->requestUpdate();
    QTest::qWait(100);
}

QQuickItem *findByName(QQuickItem *item, const QString &name) {
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findByName(child, name))
            return found;
    return nullptr;
}
