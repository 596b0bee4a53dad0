#include "vantor/snack_bar_service.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNotice, "tafelo.notice")

SnackBarService::SnackBarService(QObject *parent)
    : QObject(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SnackBarService::dismiss);
}

void SnackBarService::show(const Notice &notice) {
    m_queue.enqueue(notice);
    if (!m_current)
        showNext();
}

void SnackBarService::dismiss() {
    m_timer.stop();
    m_current.reset();
    if (m_queue.isEmpty())
        emit currentChanged();
    else
        showNext();
}

void SnackBarService::showNext() {
    m_current = m_queue.dequeue();
    qCDebug(lcNotice) << "notice on screen:" << m_current->text;
    m_timer.start(m_current->durationMs);
    emit currentChanged();
}
