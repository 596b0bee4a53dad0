#include "app_state.h"
#include "auth/app_state_notifier.h"
#include "backend/analytics/analytics_logger.h"
#include "backend/api_requests/api_manager.h"
#include "backend/cloud/cloud_app.h"
#include "backend/cloud/firebase_auth_manager.h"
#include "backend/cloud/firebase_cloud_accounts.h"
#include "backend/push_notifications/push_notifications_handler.h"
#include "backend_addresses.h"
#include "custom_code/actions/app_lifecycle_observer.h"
#include "custom_code/navigation/route_resolution.h"
#include "pages/pages.h"
#include "shell/app_services.h"
#include "shell/single_instance.h"
#include "shell/start_failure.h"
#include "shell/window_geometry.h"
#include "vantor/kit/address_redaction.h"
#include "vantor/kit/secret_text_accessible.h"
#include "vantor/kit/url_launcher.h"
#include "vantor/kit/vantor_theme.h"
#include "vantor/storage/keychain_credential_store.h"
#include "vantor/storage/limited_credential_store.h"
#include "vantor/storage/preferences_store.h"
#include "vantor/theme/application_fonts.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

Q_LOGGING_CATEGORY(lcStartup, "tafelo.startup", QtWarningMsg)

Q_IMPORT_QML_PLUGIN(TafeloPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

int main(int argc, char *argv[]) {
    installAddressRedaction();
    // Qt Quick sizes the atlas of small images to the window (2048 x 1024 at 1280 x 800), though
    // ours (the shadows, the logo) fill a corner of 512 x 512; a GL without a GPU keeps the whole
    // atlas in the process's memory. A larger image gets a texture of its own, as before.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"Tafelo"_s);
    QGuiApplication::setOrganizationName(u"Tafelo"_s);
    QQuickStyle::setStyle(u"Material"_s);
    SingleInstance instance(SingleInstance::defaultFolder());
    if (!instance.claim())
        return 0;
    installSecretTextAccessibility();

    QString addressProblem;
    const std::optional<BackendAddresses> addresses = backendAddresses(&addressProblem);
    if (!addresses) {
        qCritical().noquote() << addressProblem;
        showStartFailure(startFailureText(addressProblem, {}));
        return 2;
    }
    QNetworkAccessManager network;
    ApiManager api(network);
    CloudApp *cloudApp = startCloudClient(api, addresses->cloud);

    // The store of the theme's mode, before the state store is loaded.
    PreferencesStore preferences(PreferencesStore::defaultFolder());
    preferences.load();
    VantorTheme theme(&preferences);
    KeychainCredentialStore keychain(QGuiApplication::applicationName());
    // A busy store is waited for while the splash shows (the sign-in must not be lost to a slow
    // answer); once the session is restored, a call waits the page's limit.
    constexpr auto startupSecretWait = 20s;
    LimitedCredentialStore credentials(keychain, startupSecretWait);
    VTAppState appState(preferences, credentials);
    // Read while the window draws the splash; the rest of the start waits for it (below).
    QCoro::Task<> stateLoading = appState.initializePersistedState(startupSecretWait);

    AppStateNotifier notifier;
    PageRegistry pages = AppServices::pageRegistry();
    registerPages(pages);
    VTRouter router(&notifier, appRoutes(), std::move(pages));
    SnackBarService snackBars;
    UrlLauncher urlLauncher(&snackBars);

    // Without a started cloud client nobody is ever signed in, and the stream says so after its
    // hold, so the splash still ends.
    FirebaseAuthManager auth(cloudApp, credentials, &snackBars);
    CollectionOffSink analyticsSink; // collection is off for the whole run
    AnalyticsLogger analytics(analyticsSink, [&auth] { return auth.currentUserUid(); });
    auth.setAnalytics(&analytics);
    FirebaseCloudAccounts cloudAccounts(auth);
    AppServices services(AppContext{
        .appState = &appState,
        .router = &router,
        .notifier = &notifier,
        .snackBars = &snackBars,
        .backend = BackendEndpoint{&api, addresses->backendHost, &appState.signInEpoch()},
        .analytics = &analytics,
        .urlLauncher = &urlLauncher,
        .cloudAccounts = &cloudAccounts,
    });

    DesktopPushMessageSource pushMessages;
    PushNotificationsHandler pushNotifications(pushMessages, router);
    services.followNotifications(&pushNotifications);
    const auto pageShown = [&] {
        if (!notifier.isStarting())
            QCoro::connect(pushNotifications.handleOpenedPushNotification(), &pushNotifications, [] {});
    };
    QObject::connect(&notifier, &AppStateNotifier::changed, &pushNotifications, pageShown);
    QObject::connect(&router, &VTRouter::stackChanged, &pushNotifications, pageShown);

    QQmlApplicationEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    // The errors of the window's views, for the message of a failed start (Qt prints them too).
    QStringList loadErrors;
    const QMetaObject::Connection collecting = QObject::connect(
        &engine, &QQmlEngine::warnings, &app, [&loadErrors](const QList<QQmlError> &warnings) {
            for (const QQmlError &warning : warnings)
                loadErrors << warning.toString();
        });
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &app,
        [collecting] { QObject::disconnect(collecting); }, Qt::SingleShotConnection);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [&loadErrors] {
            showStartFailure(startFailureText(u"Das Fenster konnte nicht geladen werden."_s, loadErrors));
            QCoreApplication::exit(1);
        },
        Qt::QueuedConnection);
    engine.load(QUrl(u"qrc:/Tafelo/Main.qml"_s));
    if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0))) {
        // The frame's size is known once the native window exists on Windows; X11 tells it only
        // after the first show, so there it counts as none.
        window->create();
        window->setGeometry(initialWindowGeometry(window->size(), window->screen()->availableGeometry(),
                                                  window->frameMargins()));
        window->show();
        instance.raiseOnRequest(window);
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [] {
                qCDebug(lcStartup, "first frame");
                // The splash needs no text: the faces load behind it, before any page is built.
                loadApplicationFonts();
            },
            Qt::SingleShotConnection);
    }
    QCoro::connect(std::move(stateLoading), &app, [&] {
        qCDebug(lcStartup, "state store loaded");
        runCustomAction([&] { onAppBackground(app, appState); });
        QObject::connect(&auth.userStream(), &AuthUserStream::userChanged, &notifier,
                         &AppStateNotifier::update);
        QCoro::connect(auth.restoreSession(), &auth, [&credentials] { credentials.setLimit(3s); });
        QTimer::singleShot(1s, &notifier, [&notifier] {
            loadApplicationFonts(); // in case the window never drew a frame
            notifier.stopShowingSplashImage();
        });
        services.setStateLoaded();
    });
    return QGuiApplication::exec();
}
