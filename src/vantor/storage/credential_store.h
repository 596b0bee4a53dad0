#pragma once

#include <QString>

#include <QCoro/QCoroTask>

// The outcome of reading one secret.
struct CredentialRead {
    enum class Status { Found, NotFound, Unavailable };
    Status status = Status::Unavailable;
    QString value;
};

// The operating system's store of secrets (tokens, the parent's sign-in code). Secrets never go
// to the preferences file.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual QCoro::Task<CredentialRead> read(QString key) = 0;
    // Each gives false when the secret could not be written or removed.
    virtual QCoro::Task<bool> write(QString key, QString value) = 0;
    virtual QCoro::Task<bool> remove(QString key) = 0;
};
