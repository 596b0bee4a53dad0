#pragma once

#include "auth/base_auth_user.h"

#include <QObject>

#include <optional>

// The sign-in state the router follows. The application counts as starting until the first
// sign-in event has arrived and the splash time is over.
class AppStateNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loggedIn READ loggedIn NOTIFY changed)
    Q_PROPERTY(bool starting READ isStarting NOTIFY changed)

public:
    using QObject::QObject;

    bool loggedIn() const { return m_user && m_user->loggedIn; }
    bool isStarting() const { return !m_user || m_showSplashImage; }
    bool showSplashImage() const { return m_showSplashImage; }
    const std::optional<BaseAuthUser> &user() const { return m_user; }
    const std::optional<BaseAuthUser> &initialUser() const { return m_initialUser; }

    // Takes one event of the signed-in-user stream; notifies when the account changed, unless
    // prepareAuthEvent() asked to let this one pass.
    void update(const BaseAuthUser &user);
    void stopShowingSplashImage();
    // The next sign-in event does not refresh the router: the page that signs in navigates itself.
    void prepareAuthEvent() { m_notifyOnAuthChange = false; }

signals:
    void changed();

private:
    std::optional<BaseAuthUser> m_initialUser;
    std::optional<BaseAuthUser> m_user;
    bool m_showSplashImage = true;
    bool m_notifyOnAuthChange = true;
};
