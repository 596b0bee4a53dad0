/*
 * Wraps another store so that calls take turns, each runs within m_limit, and the store is given
 * up after a timeout or an Unavailable read. attempt waits for the turn through the Turn awaiter,
 * runs the inner call through withinLimit, records whether to give up, and then passes the turn
 * on. read, write and remove only turn a missing answer into Unavailable or false.
 */
#include "vantor/storage/limited_credential_store.h"

#include <QCoro/QCoroSignal>
#include <QDebug>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

bool saysUnavailable(const CredentialRead &read) {
    return read.status == CredentialRead::Status::Unavailable;
}
// A write or removal that failed was refused, which says nothing about the next one.
bool saysUnavailable(bool) {
    return false;
}

} // namespace

LimitedCredentialStore::LimitedCredentialStore(CredentialStore &inner, std::chrono::milliseconds limit,
                                               QObject *parent)
    : QObject(parent)
    , m_inner(inner)
    , m_limit(limit) {}

QCoro::Task<CredentialRead> LimitedCredentialStore::read(QString key) {
    const auto call = [this, key] { return m_inner.read(key); };
    const std::optional<CredentialRead> answer = co_await attempt<CredentialRead>(call);
    co_return answer.value_or(CredentialRead{CredentialRead::Status::Unavailable, {}});
}

QCoro::Task<bool> LimitedCredentialStore::write(QString key, QString value) {
    const auto call = [this, key, value] { return m_inner.write(key, value); };
    const std::optional<bool> answer = co_await attempt<bool>(call);
    co_return answer.value_or(false);
}

QCoro::Task<bool> LimitedCredentialStore::remove(QString key) {
    const auto call = [this, key] { return m_inner.remove(key); };
    const std::optional<bool> answer = co_await attempt<bool>(call);
    co_return answer.value_or(false);
}

// A free store is taken at once, without suspending; a busy one suspends the caller, and
// await_suspend queues it in m_waiting.
bool LimitedCredentialStore::Turn::await_ready() const noexcept {
    if (store->m_busy)
        return false;
    store->m_busy = true;
    return true;
}

// m_busy stays true while anyone waits, because the turn goes straight to the first waiter and no
// new caller can slip in between. The resume is queued so that the next call does not run inside
// this one's stack.
void LimitedCredentialStore::passTurn() {
    if (m_waiting.empty()) {
        m_busy = false;
        return;
    }
    const std::coroutine_handle<> next = m_waiting.front();
    m_waiting.pop_front();
    QMetaObject::invokeMethod(
        this, [next] { next.resume(); }, Qt::QueuedConnection);
}

template <typename T, typename Call>
QCoro::Task<std::optional<T>> LimitedCredentialStore::attempt(Call call) {
    co_await Turn{this};
    std::optional<T> answer;
    if (!m_givenUp) {
        QCoro::Task<T> running = call();
        answer = co_await withinLimit(std::move(running));
        if (!answer)
            qDebug().noquote() << u"The credential store did not answer within %1 ms."_s.arg(m_limit.count());
        // Example: with a 3000 ms limit, a read that takes 5 s gives none and the store is given
        // up; every later call then skips the inner store and fails at once.
        m_givenUp = !answer || saysUnavailable(*answer);
    }
    passTurn();
    co_return answer;
}

template <typename T> QCoro::Task<std::optional<T>> LimitedCredentialStore::withinLimit(QCoro::Task<T> call) {
    // Shared: an answer after the limit still lands somewhere, and is dropped.
    const auto answer = std::make_shared<std::optional<T>>();
    const auto keep = [this, answer](T value) {
        *answer = std::move(value);
        emit innerAnswered();
    };
    // The inner call may finish at once and fill answer before the check below, so no wait
    // happens. Otherwise the signal or the limit ends the wait, and a timeout leaves answer empty.
    QCoro::connect(std::move(call), this, keep);
    if (!*answer)
        co_await qCoro(this, &LimitedCredentialStore::innerAnswered, m_limit);
    std::optional<T> result = *answer;
    co_return result;
}
