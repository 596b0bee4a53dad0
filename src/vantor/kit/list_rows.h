#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The rows of a list that builds them as they come into view. A row built above the others while
// scrolling up joins the list's content after them, so Tab and the accessibility tree would meet
// the rows in the order they were built; and Tab only finds the rows that are built.
class ListRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Orders content's children from the top down, once the rows the list is building now are
    // laid out.
    Q_INVOKABLE static void orderSoon(QQuickItem *content);
    static void orderByPlace(QQuickItem *content);
    // Brings the row of the list that holds the window's focus, if one does, into view (the next
    // frame builds the rows beside it) and orders the rows.
    Q_INVOKABLE static void showFocusedRow(QQuickItem *list);
};
