/*
 * Keeps the one AppServices in a file-level pointer that the constructor sets and the destructor
 * clears, so instance() and the QML singleton factory hand out the object the wiring made.
 */
#include "shell/app_services.h"

#include <QJSEngine>

#include <utility>

namespace {
AppServices *s_instance = nullptr;
}

AppServices::AppServices(AppContext context, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context)) {
    // A second live instance trips this assert in debug builds and would otherwise replace the
    // first.
    Q_ASSERT(!s_instance);
    s_instance = this;
}

AppServices::~AppServices() {
    s_instance = nullptr;
}

void AppServices::followNotifications(PushNotificationsHandler *handler) {
    m_notifications = handler;
    connect(handler, &PushNotificationsHandler::loadingChanged, this,
            &AppServices::handlingNotificationChanged);
    emit handlingNotificationChanged();
}

bool AppServices::isHandlingNotification() const {
    return m_notifications && m_notifications->isLoading();
}

void AppServices::setStateLoaded() {
    // exchange gives back the old value, so only the first call emits; later calls return at once.
    if (std::exchange(m_stateLoaded, true))
        return;
    emit stateLoadedChanged();
}

AppServices *AppServices::instance() {
    return s_instance;
}

AppServices *AppServices::create(QQmlEngine *, QJSEngine *) {
    Q_ASSERT(s_instance);
    // CppOwnership keeps the QML engine from deleting the wiring's object when the engine goes.
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

PageRegistry AppServices::pageRegistry() {
    return PageRegistry{{}, QUrl(QStringLiteral("qrc:/Tafelo/Shell/PlaceholderPage.qml"))};
}
