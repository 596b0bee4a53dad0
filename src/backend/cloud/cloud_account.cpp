/*
 * Maps an optional cloud account to a sign-in event: none gives a default-built event, an account
 * gives one marked logged in with its uid and email.
 */
#include "backend/cloud/cloud_account.h"

BaseAuthUser fromFirebaseUser(const std::optional<CloudAccount> &account) {
    if (!account)
        return {};
    return {.loggedIn = true, .uid = account->uid, .email = account->email};
}
