#pragma once

#include "auth/base_auth_user.h"
#include "vantor/nav/route_guard.h"

#include <QPointer>

#include <optional>

// The sign-in state the router follows. The application counts as starting until the first
// sign-in event has arrived and the splash time is over.
class AppStateNotifier : public RouteGuard {
    Q_OBJECT

public:
    using RouteGuard::RouteGuard;

    bool loggedIn() const override { return m_user && m_user->loggedIn; }
    bool isStarting() const override { return !m_user || m_showSplashImage; }
    bool showSplashImage() const { return m_showSplashImage; }
    const std::optional<BaseAuthUser> &user() const { return m_user; }
    const std::optional<BaseAuthUser> &initialUser() const { return m_initialUser; }

    // Takes one event of the signed-in-user stream; notifies when the account changed, unless
    // prepareAuthEvent() asked to let this one pass or a page-navigated sign-in runs.
    void update(const BaseAuthUser &user);
    void stopShowingSplashImage();
    // The next sign-in event does not refresh the router: the page that signs in navigates itself.
    void prepareAuthEvent() { m_notifyOnAuthChange = false; }
    // Between these two, sign-in events refresh nothing (see PageNavigatedSignIn).
    void beginPageNavigatedSignIn() { ++m_pageNavigatedSignIns; }
    void endPageNavigatedSignIn() { --m_pageNavigatedSignIns; }

private:
    std::optional<BaseAuthUser> m_initialUser;
    std::optional<BaseAuthUser> m_user;
    bool m_showSplashImage = true;
    bool m_notifyOnAuthChange = true;
    int m_pageNavigatedSignIns = 0;
};

// Held by a sign-in page from its cloud steps to its own navigation. The one-shot
// prepareAuthEvent() alone is not enough there: a sign-out event held back by the user stream can
// use it up, and the page's own sign-in event would then replace the page under it by "/".
class PageNavigatedSignIn {
public:
    explicit PageNavigatedSignIn(AppStateNotifier *notifier)
        : m_notifier(notifier) {
        if (m_notifier)
            m_notifier->beginPageNavigatedSignIn();
    }
    ~PageNavigatedSignIn() {
        if (m_notifier)
            m_notifier->endPageNavigatedSignIn();
    }
    PageNavigatedSignIn(const PageNavigatedSignIn &) = delete;
    PageNavigatedSignIn &operator=(const PageNavigatedSignIn &) = delete;

private:
    QPointer<AppStateNotifier> m_notifier;
};
