#pragma once

#include "vantor/storage/credential_store.h"

#include <QHash>
#include <QObject>

// Secrets kept in memory. It can play a missing credential store and one whose reads hang (a
// locked wallet) until released.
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

    QHash<QString, QString> secrets;

signals:
    void readsReleased();

private:
    bool m_available = true;
    bool m_readsHeld = false;
};
