#pragma once

#include "vantor/storage/credential_store.h"

#include <QHash>
#include <QObject>
#include <QSet>

// Secrets kept in memory. It can play a missing credential store, one whose reads hang (a
// locked wallet) until released, and one that never answers at all; it counts the calls.
class MemoryCredentialStore : public QObject, public CredentialStore {
    Q_OBJECT

public:
    using QObject::QObject;

    QCoro::Task<CredentialRead> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;

    void setAvailable(bool available) { m_available = available; }
    void holdReads() { m_readsHeld = true; }
    void releaseReads();
    void stopAnswering() { m_silent = true; }
    // Writes of that key are refused (a secret too long for the store, say); the rest work.
    void refuseWritesOf(const QString &key) { m_refused.insert(key); }

    QHash<QString, QString> secrets;
    int calls = 0;

signals:
    void readsReleased();
    void neverEmitted();

private:
    QCoro::Task<> call();

    bool m_available = true;
    bool m_readsHeld = false;
    bool m_silent = false;
    QSet<QString> m_refused;
};
