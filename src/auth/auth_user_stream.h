#pragma once

#include "auth/base_auth_user.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

// The signed-in-user stream and the current user it leaves behind. An event without an account is
// held back for a second while nobody counts as signed in, so a remembered session that arrives
// meanwhile wins; every other event is delivered at once, a newer event replacing a held one.
class AuthUserStream : public QObject {
    Q_OBJECT

public:
    explicit AuthUserStream(QObject *parent = nullptr);

    void setHoldInterval(std::chrono::milliseconds interval) { m_hold.setInterval(interval); }
    // The cloud client reports the account it has (or none).
    void publish(const BaseAuthUser &user);

    // None until the first event was delivered, then the last delivered user.
    const std::optional<BaseAuthUser> &currentAuthUser() const { return m_current; }
    bool loggedIn() const { return m_current && m_current->loggedIn; }
    // The empty text while nobody is signed in.
    QString currentUserUid() const;
    // The path of the signed-in account's users document; none while nobody is signed in.
    std::optional<QString> currentUserReference() const;

signals:
    void userChanged(const BaseAuthUser &user);

private:
    void deliver(const BaseAuthUser &user);

    QTimer m_hold;
    BaseAuthUser m_held;
    std::optional<BaseAuthUser> m_current;
};
