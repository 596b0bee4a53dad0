#include "auth/auth_user_stream.h"

using namespace std::chrono_literals;

AuthUserStream::AuthUserStream(QObject *parent)
    : QObject(parent) {
    m_hold.setSingleShot(true);
    m_hold.setInterval(1s);
    connect(&m_hold, &QTimer::timeout, this, [this] { emit userChanged(m_held); });
}

void AuthUserStream::publish(const BaseAuthUser &user) {
    if (!user.loggedIn && !m_anyoneSignedIn) {
        m_held = user;
        m_hold.start();
        return;
    }
    m_hold.stop();
    m_anyoneSignedIn = user.loggedIn;
    emit userChanged(user);
}
