/*
 * Runs a button's action while holding its busy flag. The flag is cleared when the action returns
 * plainly, throws, or its PendingAction finishes.
 */
#include "busy_state.h"

#include "pending_action.h"

void BusyState::run(const QJSValue &action) {
    if (m_busy)
        return;
    setBusy(true);
    // Called with no arguments. A thrown exception comes back as an error value instead of
    // propagating.
    const QJSValue result = action.call();
    if (result.isError()) {
        qDebug("Action failed: %s", qPrintable(result.toString()));
        setBusy(false);
        return;
    }
    // Any other return value, including undefined, ends the busy state at once.
    if (auto *pending = qobject_cast<PendingAction *>(result.toQObject()))
        await(pending);
    else
        setBusy(false);
}

void BusyState::runTask(const std::function<QCoro::Task<>()> &action) {
    if (m_busy)
        return;
    setBusy(true);
    await(PendingAction::start(action()));
}

void BusyState::await(PendingAction *pending) {
    // An action that is already done clears the flag now instead of waiting for a signal.
    if (pending->isDone()) {
        setBusy(false);
        return;
    }
    // A button that is gone by then is left as it is.
    connect(pending, &PendingAction::finished, this, [this] { setBusy(false); });
}

void BusyState::setBusy(bool busy) {
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}
