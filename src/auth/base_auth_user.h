#pragma once

#include <QString>

#include <optional>

// One event of the signed-in-user stream: the cloud account, or none when nobody is signed in.
struct BaseAuthUser {
    bool loggedIn = false;
    std::optional<QString> uid;
    QString email;

    friend bool operator==(const BaseAuthUser &, const BaseAuthUser &) = default;
};
