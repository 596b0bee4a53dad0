#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Which of a row of tabs is chosen. A tab bar and the views it switches share one controller, so
// a tap on the bar and a swipe over the views move the same index.
class VantorTabController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY lengthChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)

public:
    explicit VantorTabController(int length = 0, int initialIndex = 0, QObject *parent = nullptr);

    int length() const { return m_length; }
    void setLength(int length);
    int index() const { return m_index; }
    // Out-of-range indexes are ignored.
    void setIndex(int index);
    // The views show the move with their own animation.
    Q_INVOKABLE void animateTo(int index) { setIndex(index); }

signals:
    void lengthChanged();
    void indexChanged();

private:
    int m_length;
    int m_index;
};
