#pragma once

#include "app_context.h"
#include "auth/app_state_notifier.h"
#include "backend/push_notifications/push_notifications_handler.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The shared services as the views reach them. The wiring in main (or a test) creates the one
// instance before the first view is loaded.
class AppServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(VTRouter *router READ router CONSTANT)
    Q_PROPERTY(AppStateNotifier *notifier READ notifier CONSTANT)
    Q_PROPERTY(SnackBarService *snackBars READ snackBars CONSTANT)
    Q_PROPERTY(bool handlingNotification READ isHandlingNotification NOTIFY handlingNotificationChanged)
    Q_PROPERTY(bool stateLoaded READ isStateLoaded NOTIFY stateLoadedChanged)

public:
    explicit AppServices(AppContext context, QObject *parent = nullptr);
    ~AppServices() override;

    static AppServices *create(QQmlEngine *, QJSEngine *);
    // The page registry the views start from: every page class shows the placeholder until
    // its view is registered.
    static PageRegistry pageRegistry();
    static AppServices *instance();

    VTRouter *router() const { return m_context.router; }
    AppStateNotifier *notifier() const { return m_context.notifier; }
    SnackBarService *snackBars() const { return m_context.snackBars; }
    // What page models are given when their view creates them.
    const AppContext &context() const { return m_context; }

    // While the handler opens the page of a tapped notification, the views show the logo on
    // the page colour instead of the pages.
    void followNotifications(PushNotificationsHandler *handler);
    bool isHandlingNotification() const;

    // The window draws the splash before the state store has read its fields; what shows
    // after the splash is built only once it has.
    bool isStateLoaded() const { return m_stateLoaded; }
    void setStateLoaded();

signals:
    void handlingNotificationChanged();
    void stateLoadedChanged();

private:
    AppContext m_context;
    QPointer<PushNotificationsHandler> m_notifications;
    bool m_stateLoaded = false;
};
