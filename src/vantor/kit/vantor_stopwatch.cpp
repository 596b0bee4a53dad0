/*
 * Counts down from a preset by subtracting the injected clock's elapsed milliseconds since the
 * last start. A precise QTimer calls poll on each tick; poll emits only changed times and stops at
 * 0 with a single ended.
 */
#include "vantor_stopwatch.h"

#include <algorithm>

VantorStopwatch::VantorStopwatch(Clock clock, std::chrono::milliseconds tickInterval, QObject *parent)
    : QObject(parent)
    , m_clock(std::move(clock)) {
    m_ticker.setInterval(tickInterval);
    m_ticker.setTimerType(Qt::PreciseTimer);
    connect(&m_ticker, &QTimer::timeout, this, &VantorStopwatch::poll);
}

VantorStopwatch::Clock VantorStopwatch::steadyClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
}

void VantorStopwatch::setPresetTime(qint64 milliseconds) {
    if (m_disposed)
        return;
    // Negative presets clamp to 0, and the start reference is reset so poll measures from here.
    m_preset = std::max<qint64>(milliseconds, 0);
    m_currentTime = m_preset;
    m_startedAt = m_clock();
}

void VantorStopwatch::start() {
    if (m_disposed || m_running)
        return;
    m_running = true;
    // Resumes from the time shown so far by making it the new preset.
    m_preset = m_currentTime;
    m_startedAt = m_clock();
    m_ticker.start();
}

void VantorStopwatch::dispose() {
    m_disposed = true;
    m_running = false;
    m_ticker.stop();
    // Cuts every connection from this object's signals, so no later timeChanged or ended reaches a
    // listener.
    disconnect(this, nullptr, nullptr, nullptr);
}

void VantorStopwatch::poll() {
    if (!m_running)
        return;
    // E.g. a preset of 5000 with 1200 ms elapsed reads 3800; any overshoot clamps to 0.
    const qint64 time = std::max<qint64>(m_preset - (m_clock() - m_startedAt).count(), 0);
    if (time == m_currentTime)
        return;
    m_currentTime = time;
    emit timeChanged(time);
    if (time == 0 && m_running) {
        m_running = false;
        m_ticker.stop();
        emit ended();
    }
}
