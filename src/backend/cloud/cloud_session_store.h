#pragma once

#include "backend/cloud/cloud_account.h"
#include "vantor/storage/credential_store.h"

#include <QCoro/QCoroTask>

#include <optional>

// The cloud session that survives a restart: the account's identifier, e-mail address and refresh
// token, kept in the credential store only.
struct CloudSession {
    QString uid;
    QString email;
    QString refreshToken;
};

class CloudSessionStore {
public:
    explicit CloudSessionStore(CredentialStore &credentials);

    QCoro::Task<std::optional<CloudSession>> load();
    QCoro::Task<> save(CloudSession session);
    QCoro::Task<> clear();

private:
    void reportUnavailable();

    CredentialStore &m_credentials;
    bool m_reportedUnavailable = false;
};
