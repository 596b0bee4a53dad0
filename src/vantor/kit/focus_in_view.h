#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Scrolls the control that takes the keyboard focus inside area fully into sight: every scrolling
// view around it moves just enough, and the strip endRoom at area's bottom (what lies over it
// there) does not count as in sight. A control already fully in sight moves nothing.
class FocusInView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *area READ area WRITE setArea NOTIFY areaChanged)
    Q_PROPERTY(qreal endRoom READ endRoom WRITE setEndRoom NOTIFY endRoomChanged)

public:
    using QObject::QObject;

    QQuickItem *area() const { return m_area; }
    void setArea(QQuickItem *area);
    qreal endRoom() const { return m_endRoom; }
    void setEndRoom(qreal room);

signals:
    void areaChanged();
    void endRoomChanged();

private:
    void follow(QQuickWindow *window);
    void showFocused();

    QPointer<QQuickItem> m_area;
    qreal m_endRoom = 0;
    QMetaObject::Connection m_windowChange;
    QMetaObject::Connection m_focusChange;
};
