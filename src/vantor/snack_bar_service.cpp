/*
 * Shows queued notices one at a time: show enqueues and starts the next only when none is on
 * screen, and each shown notice arms the timer to call dismiss, which clears it and moves on to
 * the next.
 */
#include "vantor/snack_bar_service.h"

#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcNotice, "tafelo.notice")

namespace {

class RealTimeNoticeTimer final : public NoticeTimer {
public:
    RealTimeNoticeTimer() {
        m_timer.setSingleShot(true);
        // The timer itself is the connection's context, so the lambda cannot run after the timer
        // is destroyed.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { m_timeUp(); });
    }
    void start(std::chrono::milliseconds duration, std::function<void()> timeUp) override {
        m_timeUp = std::move(timeUp);
        m_timer.start(duration);
    }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
    std::function<void()> m_timeUp;
};

} // namespace

SnackBarService::SnackBarService(QObject *parent)
    : QObject(parent)
    , m_ownTimer(std::make_unique<RealTimeNoticeTimer>())
    , m_timer(m_ownTimer.get()) {}

SnackBarService::SnackBarService(NoticeTimer &timer, QObject *parent)
    : QObject(parent)
    , m_timer(&timer) {}

SnackBarService::~SnackBarService() {
    // Stopping the timer keeps a countdown under way from calling dismiss on a destroyed service.
    m_timer->stop();
}

void SnackBarService::show(const Notice &notice) {
    m_queue.enqueue(notice);
    if (!m_current)
        showNext();
}

void SnackBarService::dismiss() {
    m_timer->stop();
    m_current.reset();
    // showNext emits currentChanged itself, so it is emitted here only when the queue is empty.
    if (m_queue.isEmpty())
        emit currentChanged();
    else
        showNext();
}

void SnackBarService::showNext() {
    m_current = m_queue.dequeue();
    qCDebug(lcNotice) << "notice on screen:" << m_current->text;
    m_timer->start(std::chrono::milliseconds(m_current->durationMs), [this] { dismiss(); });
    emit currentChanged();
}
