#pragma once

#include "auth/base_auth_user.h"

#include <QString>

#include <optional>

// A cloud account as the account service reports it.
struct CloudAccount {
    QString uid{};
    QString email{};
    QString displayName{};
    QString photoUrl{};
    QString phoneNumber{};
    std::optional<qint64> createdAt{};   // milliseconds since 1970
    std::optional<qint64> lastLoginAt{}; // milliseconds since 1970

    // A sign-in that created the account: its creation time equals its last sign-in time.
    bool isNewlyCreated() const { return createdAt && createdAt == lastLoginAt; }
};

// The signed-in-user event for an account, or for nobody.
BaseAuthUser fromFirebaseUser(const std::optional<CloudAccount> &account);
