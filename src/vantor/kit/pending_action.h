#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

// A page model's action as a view awaits it: a model's invokable starts its coroutine and hands
// this back; it reports once when the coroutine has ended. A failure never leaves the action:
// it ends as finished(false) with one debug line.
class PendingAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Returned by the actions of page models")

public:
    // Owned by itself: it deletes itself after it has reported.
    static PendingAction *start(QCoro::Task<> action);

    bool isDone() const { return m_done; }
    bool succeeded() const { return m_succeeded; }

signals:
    void finished(bool succeeded);

private:
    PendingAction() = default;
    static QCoro::Task<> runCatching(QCoro::Task<> action, QPointer<PendingAction> pending);
    void finish(bool succeeded);

    bool m_done = false;
    bool m_succeeded = false;
};

// An action whose result only tests read, as a view awaits it: the view learns that it ended.
template <typename T> QCoro::Task<> withoutResult(QCoro::Task<T> action) {
    co_await std::move(action);
}
