/*
 * Gives a page model a handle that owns a stopwatch, starts it while notifying listeners, and on
 * disposal cuts every connection from its own signals.
 */
#include "vantor_timer_controller.h"

VantorTimerController::VantorTimerController(VantorStopwatch *stopwatch, QObject *parent)
    : ChangeNotifier(parent)
    , m_stopwatch(stopwatch) {
    // Parenting ties the stopwatch's lifetime to the controller's.
    m_stopwatch->setParent(this);
}

void VantorTimerController::onStartTimer() {
    m_stopwatch->start();
    emit changed();
}

void VantorTimerController::dispose() {
    m_stopwatch->dispose();
    disconnect(this, nullptr, nullptr, nullptr);
}
