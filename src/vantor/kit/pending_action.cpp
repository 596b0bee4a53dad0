/*
 * Runs the action inside a coroutine that catches every exception and then reports through
 * finish(), which records the outcome, emits finished once and schedules the object's deletion.
 */
#include "pending_action.h"

#include <QJSEngine>
#include <QPointer>

#include <exception>

QCoro::Task<> PendingAction::runCatching(QCoro::Task<> action, QPointer<PendingAction> pending) {
    bool succeeded = false;
    try {
        co_await std::move(action);
        succeeded = true;
    } catch (const std::exception &error) {
        qDebug("Action failed: %s", error.what());
    } catch (...) {
        qDebug("Action failed");
    }
    // The QPointer is null if the object was already deleted, and the report is then dropped.
    if (pending)
        pending->finish(succeeded);
}

PendingAction *PendingAction::start(QCoro::Task<> action) {
    auto *pending = new PendingAction;
    // The view that receives it must not collect it while the action runs.
    QJSEngine::setObjectOwnership(pending, QJSEngine::CppOwnership);
    runCatching(std::move(action), pending);
    return pending;
}

void PendingAction::finish(bool succeeded) {
    m_done = true;
    m_succeeded = succeeded;
    emit finished(succeeded);
    deleteLater();
}
