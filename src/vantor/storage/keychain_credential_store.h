#pragma once

#include "vantor/storage/credential_store.h"

// Secrets in the operating system's credential store (Secret Service on Linux, the Credential
// Manager on Windows), never in a plain file: a missing store reads as unavailable.
class KeychainCredentialStore : public CredentialStore {
public:
    explicit KeychainCredentialStore(QString service);

    QCoro::Task<CredentialRead> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;

private:
    QString m_service;
};
