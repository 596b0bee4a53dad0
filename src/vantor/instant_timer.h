#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

// A periodic timer whose callback also runs once as soon as the current work is done.
class InstantTimer : public QObject {
    Q_OBJECT

public:
    using Callback = std::function<void(InstantTimer &)>;

    static InstantTimer *periodic(std::chrono::milliseconds duration, Callback callback, QObject *parent);

    // Stops the periodic calls.
    void cancel() { m_timer.stop(); }
    bool isActive() const { return m_timer.isActive(); }

private:
    InstantTimer(Callback callback, QObject *parent);

    Callback m_callback;
    QTimer m_timer;
};
