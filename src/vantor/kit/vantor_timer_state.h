#pragma once

#include "vantor_timer_controller.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What a timer control knows between ticks: it presets the controller's stopwatch, follows its
// time and tells whether a tick has moved far enough from the last update to count as one.
class VantorTimerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VantorTimerController *controller MEMBER m_controller NOTIFY configChanged)
    Q_PROPERTY(int initialTime MEMBER m_initialTime NOTIFY configChanged)
    Q_PROPERTY(int updateStateInterval MEMBER m_updateStateInterval NOTIFY configChanged)

public:
    using QObject::QObject;

    // Presets the stopwatch, reports its time once (not as an update) and starts listening.
    Q_INVOKABLE void start();
    qint64 timerValue() const;

signals:
    void configChanged();
    // The stopwatch's time, and whether it counts as an update.
    void reported(qint64 milliseconds, bool shouldUpdate);
    void ended();

private:
    void initTimer(bool shouldUpdate);
    bool shouldUpdate(qint64 time);

    QPointer<VantorTimerController> m_controller;
    int m_initialTime = 0;
    int m_updateStateInterval = 1000;
    qint64 m_lastUpdateMs = 0;
};
