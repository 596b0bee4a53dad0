/*
 * Tracks the signed-in user and decides when the router is told to re-evaluate.
 */
#include "auth/app_state_notifier.h"

void AppStateNotifier::update(const BaseAuthUser &user) {
    // A missing uid on either side counts as a change, so two events without a uid still notify.
    const bool accountChanged = !m_user || !m_user->uid || !user.uid || m_user->uid != user.uid;
    if (!m_initialUser)
        m_initialUser = user;
    m_user = user;
    if (m_notifyOnAuthChange && accountChanged && m_pageNavigatedSignIns == 0)
        emit changed();
    m_notifyOnAuthChange = true;
}

void AppStateNotifier::stopShowingSplashImage() {
    m_showSplashImage = false;
    emit changed();
}
