#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// What a cloud sign-in or account creation ended in. After an authentication error the service
// has shown its own notice (unless asked to stay quiet) and signedIn is false; any other failure
// is described in error.
struct CloudAccountOutcome {
    bool signedIn = false;
    std::optional<QString> error;
};

// Whether a sign-in shows its authentication error to the user or only reports it.
enum class AuthErrorNotice { Shown, Quiet };

// The cloud accounts that mirror the backend sign-ins, as the sign-in pages use them.
class CloudAccounts {
public:
    virtual ~CloudAccounts() = default;

    virtual QCoro::Task<CloudAccountOutcome> signInWithEmail(QString email, QString password,
                                                             AuthErrorNotice notice) = 0;
    virtual QCoro::Task<CloudAccountOutcome> createAccountWithEmail(QString email, QString password) = 0;
    virtual QCoro::Task<> signOut() = 0;
    // Whether a cloud user is signed in now (its users document can be named).
    virtual bool hasCurrentUserReference() const = 0;
};
