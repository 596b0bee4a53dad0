#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <functional>

class PendingAction;

// The busy flag of a button: one action at a time, taps while it runs are dropped, and the flag
// ends when the action ends, whether it succeeded or failed.
class BusyState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    using QObject::QObject;

    bool busy() const { return m_busy; }

    // A view's action: a function that may return a PendingAction to wait for. A function
    // that throws ends the busy state with one debug line.
    Q_INVOKABLE void run(const QJSValue &action);
    // A C++ action.
    void runTask(const std::function<QCoro::Task<>()> &action);

signals:
    void busyChanged();

private:
    void setBusy(bool busy);
    void await(PendingAction *pending);

    bool m_busy = false;
};
