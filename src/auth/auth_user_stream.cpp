/*
 * Delivers signed-in-user events, delaying an event without an account by the hold interval while
 * nobody is signed in.
 */
#include "auth/auth_user_stream.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

AuthUserStream::AuthUserStream(QObject *parent)
    : QObject(parent) {
    m_hold.setSingleShot(true);
    m_hold.setInterval(1s);
    connect(&m_hold, &QTimer::timeout, this, [this] { deliver(m_held); });
}

void AuthUserStream::publish(const BaseAuthUser &user) {
    // Example: at start-up an event without an account is held for one second, and a signed-in
    // event within that second stops the timer and is delivered instead. A sign-out while someone
    // is signed in is delivered at once.
    if (!user.loggedIn && !loggedIn()) {
        m_held = user;
        m_hold.start();
        return;
    }
    m_hold.stop();
    deliver(user);
}

void AuthUserStream::deliver(const BaseAuthUser &user) {
    m_current = user;
    emit userChanged(user);
}

QString AuthUserStream::currentUserUid() const {
    return loggedIn() ? m_current->uid.value_or(QString()) : QString();
}

std::optional<QString> AuthUserStream::currentUserReference() const {
    if (!loggedIn() || !m_current->uid)
        return std::nullopt;
    return u"users/"_s + *m_current->uid;
}
