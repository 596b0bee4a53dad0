#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

// A count-down stopwatch. Its time starts at the preset, falls while it runs and never goes below
// 0; reaching 0 stops it and tells `ended` once. The clock is injected so tests move time
// themselves.
class VantorStopwatch : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<std::chrono::milliseconds()>;

    explicit VantorStopwatch(Clock clock = steadyClock(),
                             std::chrono::milliseconds tickInterval = std::chrono::milliseconds(1),
                             QObject *parent = nullptr);

    static Clock steadyClock();

    // Replaces any earlier preset; it becomes the time reported.
    void setPresetTime(qint64 milliseconds);
    void start();
    qint64 currentTime() const { return m_currentTime; }
    bool isRunning() const { return m_running; }
    // Stops for good: no later time or end reaches anyone.
    void dispose();

    // Reads the clock and reports a changed time; the running stopwatch calls it on every tick.
    void poll();

signals:
    void timeChanged(qint64 milliseconds);
    void ended();

private:
    Clock m_clock;
    QTimer m_ticker;
    qint64 m_preset = 0;
    qint64 m_currentTime = 0;
    std::chrono::milliseconds m_startedAt{0};
    bool m_running = false;
    bool m_disposed = false;
};
