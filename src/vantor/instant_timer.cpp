/*
 * Wraps a QTimer so the callback, which gets the timer itself and can cancel it, runs on each
 * timeout and once from the event loop right after creation.
 */
#include "vantor/instant_timer.h"

InstantTimer::InstantTimer(Callback callback, QObject *parent)
    : QObject(parent)
    , m_callback(std::move(callback)) {
    connect(&m_timer, &QTimer::timeout, this, [this] { m_callback(*this); });
}

InstantTimer *InstantTimer::periodic(std::chrono::milliseconds duration, Callback callback, QObject *parent) {
    auto *timer = new InstantTimer(std::move(callback), parent);
    timer->m_timer.start(duration);
    QTimer::singleShot(0, timer, [timer] { timer->m_callback(*timer); });
    return timer;
}
