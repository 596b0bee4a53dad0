/*
 * Every operation first goes through call(), which counts it and, once stopAnswering was called,
 * waits on a signal that is never emitted, so the caller's task never completes.
 */
#include "memory_credential_store.h"

#include <QCoro/QCoroSignal>

QCoro::Task<> MemoryCredentialStore::call() {
    ++calls;
    if (m_silent)
        co_await qCoro(this, &MemoryCredentialStore::neverEmitted);
}

QCoro::Task<CredentialRead> MemoryCredentialStore::read(QString key) {
    co_await call();
    // Held reads wait for releaseReads; availability is checked after, so a store switched off
    // meanwhile answers Unavailable.
    if (m_readsHeld)
        co_await qCoro(this, &MemoryCredentialStore::readsReleased);
    if (!m_available)
        co_return CredentialRead{CredentialRead::Status::Unavailable, {}};
    const auto it = secrets.constFind(key);
    if (it == secrets.cend())
        co_return CredentialRead{CredentialRead::Status::NotFound, {}};
    co_return CredentialRead{CredentialRead::Status::Found, *it};
}

QCoro::Task<bool> MemoryCredentialStore::write(QString key, QString value) {
    co_await call();
    // An unavailable store or a refused key stores nothing and returns false.
    const bool written = m_available && !m_refused.contains(key);
    if (written)
        secrets.insert(key, value);
    co_return written;
}

QCoro::Task<bool> MemoryCredentialStore::remove(QString key) {
    co_await call();
    // Removing a missing key still reports success while the store is available.
    if (m_available)
        secrets.remove(key);
    co_return m_available;
}

void MemoryCredentialStore::releaseReads() {
    // The flag is cleared first, so reads that start after the signal do not wait.
    m_readsHeld = false;
    emit readsReleased();
}
