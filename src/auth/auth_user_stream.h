#pragma once

#include "auth/base_auth_user.h"

#include <QObject>
#include <QTimer>

// The signed-in-user stream. An event without an account is held back for a second while nobody
// counts as signed in, so a remembered session that arrives meanwhile wins; an account is
// delivered at once.
class AuthUserStream : public QObject {
    Q_OBJECT

public:
    explicit AuthUserStream(QObject *parent = nullptr);

    void setHoldInterval(std::chrono::milliseconds interval) { m_hold.setInterval(interval); }
    // The cloud client reports the account it has (or none).
    void publish(const BaseAuthUser &user);

signals:
    void userChanged(const BaseAuthUser &user);

private:
    QTimer m_hold;
    BaseAuthUser m_held;
    bool m_anyoneSignedIn = false;
};
