#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Gives the keyboard focus back when the item it sits in goes: the control that held the focus
// when the item was made takes it again, showing it as it did then, unless the control is hidden
// by now or another control has taken the focus since. A dialog's opener is where Tab goes on.
class FocusReturn : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    using QObject::QObject;
    ~FocusReturn() override;

    void classBegin() override {}
    void componentComplete() override;

private:
    QPointer<QQuickItem> m_holder;
    bool m_shown = false;
};
