#pragma once

#include "vantor/storage/credential_entry_names.h"
#include "vantor/storage/credential_store.h"

// Secrets in the operating system's credential store (Secret Service on Linux, the Credential
// Manager on Windows), never in a plain file: a missing store reads as unavailable. An entry is
// named "<service>/<key>" on every platform, since the Credential Manager names entries by the key
// alone, user-wide, where another program may use the same key. Where entries belong to the
// service, one an earlier version left under the key alone is read once and moved to its new name.
class KeychainCredentialStore : public CredentialStore {
public:
    explicit KeychainCredentialStore(QString service, CredentialNaming naming = platformCredentialNaming());

    QCoro::Task<CredentialRead> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;

private:
    QCoro::Task<CredentialRead> readEntry(QString name);
    QCoro::Task<bool> removeEntry(QString name);

    QString m_service;
    CredentialNaming m_naming;
};
