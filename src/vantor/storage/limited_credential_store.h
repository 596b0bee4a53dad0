#pragma once

#include "vantor/storage/credential_store.h"

#include <QObject>

#include <chrono>
#include <coroutine>
#include <deque>
#include <optional>

// Another credential store with one time limit on every call: a locked keyring may wait for the
// user or never answer. A store that says it is unavailable, or runs out of time, is given up for
// the rest of the run: later calls fail at once, so the secrets stay in memory and the system asks
// the user at most once. A refused write fails that call alone. Calls run one after another for
// the same reason.
class LimitedCredentialStore : public QObject, public CredentialStore {
    Q_OBJECT

public:
    explicit LimitedCredentialStore(CredentialStore &inner,
                                    std::chrono::milliseconds limit = std::chrono::seconds(3),
                                    QObject *parent = nullptr);

    QCoro::Task<CredentialRead> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;

    // For the calls that start from now on: the start-up waits longer for a slow store than a
    // page does.
    void setLimit(std::chrono::milliseconds limit) { m_limit = limit; }

signals:
    void innerAnswered();

private:
    // Resumes once this call holds the turn.
    struct Turn {
        LimitedCredentialStore *store;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> waiting) const { store->m_waiting.push_back(waiting); }
        void await_resume() const noexcept {}
    };
    void passTurn();

    // The inner call's answer, or none when the store was given up or the limit passed.
    template <typename T, typename Call> QCoro::Task<std::optional<T>> attempt(Call call);
    template <typename T> QCoro::Task<std::optional<T>> withinLimit(QCoro::Task<T> call);

    CredentialStore &m_inner;
    std::chrono::milliseconds m_limit;
    bool m_busy = false;
    std::deque<std::coroutine_handle<>> m_waiting;
    bool m_givenUp = false;
};
