#pragma once

#include "vantor/notice_timer.h"

#include <QColor>
#include <QObject>
#include <QQueue>

#include <memory>

// One queue of notices; the view shows the current one until its time is up, then the next.
class SnackBarService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showing READ isShowing NOTIFY currentChanged)
    Q_PROPERTY(QString text READ text NOTIFY currentChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY currentChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY currentChanged)

public:
    struct Notice {
        QString text;
        // The application names its colours; a notice without one shows on dark grey.
        QColor backgroundColor = QColor::fromRgba(0xFF323232);
        int durationMs = 4000;
        QColor textColor = Qt::white;
    };

    // Notices on real time.
    explicit SnackBarService(QObject *parent = nullptr);
    // Notices on the given timer's time; the timer outlives the service.
    explicit SnackBarService(NoticeTimer &timer, QObject *parent = nullptr);
    ~SnackBarService() override;

    void show(const Notice &notice);
    // Removes the current notice at once (a new page may want a clean bar).
    Q_INVOKABLE void dismiss();

    bool isShowing() const { return m_current.has_value(); }
    QString text() const { return m_current ? m_current->text : QString(); }
    QColor backgroundColor() const { return m_current ? m_current->backgroundColor : QColor(); }
    QColor textColor() const { return m_current ? m_current->textColor : QColor(); }
    int durationMs() const { return m_current ? m_current->durationMs : 0; }
    qsizetype pendingCount() const { return m_queue.size(); }

signals:
    void currentChanged();

private:
    void showNext();

    QQueue<Notice> m_queue;
    std::optional<Notice> m_current;
    std::unique_ptr<NoticeTimer> m_ownTimer;
    NoticeTimer *m_timer;
};
