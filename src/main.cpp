#include "app_state.h"
#include "backend/analytics/analytics_logger.h"
#include "backend/api_requests/api_manager.h"
#include "backend/cloud/cloud_app.h"
#include "backend/cloud/firebase_auth_manager.h"
#include "backend/push_notifications/push_notifications_handler.h"
#include "custom_code/actions/app_lifecycle_observer.h"
#include "shell/app_services.h"
#include "vantor/storage/keychain_credential_store.h"
#include "vantor/storage/preferences_store.h"
#include "vantor/theme/application_fonts.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"Tafelo"_s);
    QGuiApplication::setOrganizationName(u"Tafelo"_s);
    QQuickStyle::setStyle(u"Material"_s);
    loadApplicationFonts();

    QNetworkAccessManager network;
    ApiManager api(network);
    CloudApp *cloudApp = startCloudClient(api, CloudClientOptions::fromBuildConfig());

    PreferencesStore preferences(PreferencesStore::defaultFolder());
    preferences.load();
    KeychainCredentialStore credentials(QGuiApplication::applicationName());
    VTAppState appState(preferences, credentials);
    QCoro::waitFor(appState.initializePersistedState());
    onAppBackground(app, appState);
    qmlRegisterSingletonInstance("Tafelo", 1, 0, "VTAppState", &appState);

    AppStateNotifier notifier;
    VTRouter router(&notifier);
    SnackBarService snackBars;
    AppServices services(&router, &notifier, &snackBars);

    // Without a started cloud client nobody is ever signed in, and the stream says so after its
    // hold, so the splash still ends.
    FirebaseAuthManager auth(cloudApp, credentials, &snackBars);
    CollectionOffSink analyticsSink;
    AnalyticsLogger analytics(analyticsSink, [&auth] { return auth.currentUserUid(); });
    QObject::connect(&auth.userStream(), &AuthUserStream::userChanged, &notifier, &AppStateNotifier::update);
    QCoro::connect(auth.restoreSession(), &auth, [] {});
    QTimer::singleShot(1s, &notifier, &AppStateNotifier::stopShowingSplashImage);

    DesktopPushMessageSource pushMessages;
    PushNotificationsHandler pushNotifications(pushMessages, router);
    const auto pageShown = [&] {
        if (!notifier.isStarting())
            QCoro::connect(pushNotifications.handleOpenedPushNotification(), &pushNotifications, [] {});
    };
    QObject::connect(&notifier, &AppStateNotifier::changed, &pushNotifications, pageShown);
    QObject::connect(&router, &VTRouter::stackChanged, &pushNotifications, pageShown);

    QQmlApplicationEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(u"qrc:/Main.qml"_s));
    return QGuiApplication::exec();
}
