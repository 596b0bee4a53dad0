/*
 * Restacks a list's built rows so that child order matches their vertical place, and scrolls the
 * focused row and its neighbours into view.
 */
#include "list_rows.h"

#include <QPointer>
#include <QQuickWindow>

#include <algorithm>

namespace {
// ListView.Contain
constexpr int containMode = 4;
} // namespace

void ListRows::orderByPlace(QQuickItem *content) {
    if (!content)
        return;
    QList<QQuickItem *> rows = content->childItems();
    const auto above = [](const QQuickItem *a, const QQuickItem *b) { return a->y() < b->y(); };
    if (std::is_sorted(rows.cbegin(), rows.cend(), above))
        return;
    std::stable_sort(rows.begin(), rows.end(), above);
    // Walking from the second-last row up, each row goes just before the one below it; for sorted
    // A, B, C, B goes before C, then A before B.
    for (qsizetype row = rows.size() - 2; row >= 0; --row)
        rows[row]->stackBefore(rows[row + 1]);
}

void ListRows::orderSoon(QQuickItem *content) {
    if (!content)
        return;
    // Queued so it runs after the list lays out its new rows; the QPointer is null if the content
    // went meanwhile.
    QMetaObject::invokeMethod(
        content, [content = QPointer<QQuickItem>(content)] { orderByPlace(content); }, Qt::QueuedConnection);
}

void ListRows::showFocusedRow(QQuickItem *list) {
    if (!list || !list->window())
        return;
    auto *content = list->property("contentItem").value<QQuickItem *>();
    QQuickItem *row = list->window()->activeFocusItem();
    while (row && row->parentItem() != content)
        row = row->parentItem();
    if (!row || !content)
        return;
    int index = -1;
    QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, row->x() + 1),
                              Q_ARG(qreal, row->y() + 1));
    // Its neighbours too, so that the next Tab either way finds them built.
    const int count = list->property("count").toInt();
    // For index 5 of 10 the list positions 6, then 4, then 5, so the focused row's own positioning
    // comes last.
    if (index >= 0)
        for (const int shown : {std::min(index + 1, count - 1), std::max(index - 1, 0), index})
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, shown),
                                      Q_ARG(int, containMode));
    orderByPlace(content);
}
