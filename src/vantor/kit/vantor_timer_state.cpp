/*
 * Relays the controller's stopwatch to a timer control: start() presets the stopwatch, reports its
 * current time once, then forwards each tick through reported(). On the controller's changed() it
 * re-reports the time as an update, and it passes ended on.
 */
#include "vantor_timer_state.h"

void VantorTimerState::start() {
    if (!m_controller)
        return;
    VantorStopwatch *stopwatch = m_controller->stopwatch();
    stopwatch->setPresetTime(m_initialTime);
    initTimer(false);
    connect(stopwatch, &VantorStopwatch::timeChanged, this,
            [this](qint64 time) { emit reported(time, shouldUpdate(time)); });
    connect(m_controller, &ChangeNotifier::changed, this, [this] { initTimer(true); });
    connect(stopwatch, &VantorStopwatch::ended, this, &VantorTimerState::ended);
}

qint64 VantorTimerState::timerValue() const {
    return m_controller ? m_controller->stopwatch()->currentTime() : 0;
}

void VantorTimerState::initTimer(bool shouldUpdate) {
    m_lastUpdateMs = timerValue();
    emit reported(m_lastUpdateMs, shouldUpdate);
}

bool VantorTimerState::shouldUpdate(qint64 time) {
    if (m_updateStateInterval == 0)
        return true;
    // With interval 1000 and a last update at 10000, a tick at 9500 is not below 9000, so it is no
    // update; 8999 is, and becomes the new reference.
    if (time >= m_lastUpdateMs - m_updateStateInterval)
        return false;
    m_lastUpdateMs = time;
    return true;
}
