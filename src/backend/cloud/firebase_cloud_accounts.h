/*
 * Forwards the sign-in pages' account interface to a FirebaseAuthManager held by reference, which
 * must outlive this object; a forward declaration suffices because only the reference is stored.
 */
#pragma once

#include "auth/cloud_accounts.h"

class FirebaseAuthManager;

// The cloud accounts of the sign-in pages over the application's auth manager.
class FirebaseCloudAccounts : public CloudAccounts {
public:
    explicit FirebaseCloudAccounts(FirebaseAuthManager &auth)
        : m_auth(auth) {}

    QCoro::Task<CloudAccountOutcome> signInWithEmail(QString email, QString password,
                                                     AuthErrorNotice notice) override;
    QCoro::Task<CloudAccountOutcome> createAccountWithEmail(QString email, QString password) override;
    QCoro::Task<> signOut() override;
    bool hasCurrentUserReference() const override;

private:
    FirebaseAuthManager &m_auth;
};
