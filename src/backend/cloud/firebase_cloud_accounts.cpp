/*
 * Adapts the auth manager to the sign-in pages' account interface by forwarding each call and
 * reducing an AuthResult to whether a user is set plus its error.
 */
#include "backend/cloud/firebase_cloud_accounts.h"

#include "backend/cloud/firebase_auth_manager.h"

namespace {
// The flag is true whenever a user is set, so a signed-in account whose users document failed
// gives true together with an error.
CloudAccountOutcome outcomeOf(const AuthResult &result) {
    return {result.user.has_value(), result.error};
}
} // namespace

QCoro::Task<CloudAccountOutcome> FirebaseCloudAccounts::signInWithEmail(QString email, QString password,
                                                                        AuthErrorNotice notice) {
    co_return outcomeOf(co_await m_auth.signInWithEmail(email, password, notice));
}

QCoro::Task<CloudAccountOutcome> FirebaseCloudAccounts::createAccountWithEmail(QString email,
                                                                               QString password) {
    co_return outcomeOf(co_await m_auth.createAccountWithEmail(email, password));
}

QCoro::Task<> FirebaseCloudAccounts::signOut() {
    co_await m_auth.signOut();
}

bool FirebaseCloudAccounts::hasCurrentUserReference() const {
    return m_auth.currentUserReference().has_value();
}
