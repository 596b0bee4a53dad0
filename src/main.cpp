#include "app_state.h"
#include "auth/auth_user_stream.h"
#include "backend/api_requests/api_manager.h"
#include "custom_code/actions/app_lifecycle_observer.h"
#include "pages/pages.h"
#include "shell/app_services.h"
#include "vantor/kit/url_launcher.h"
#include "vantor/kit/vantor_theme.h"
#include "vantor/storage/keychain_credential_store.h"
#include "vantor/storage/preferences_store.h"
#include "vantor/theme/application_fonts.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

Q_LOGGING_CATEGORY(lcStartup, "tafelo.startup", QtWarningMsg)

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"Tafelo"_s);
    QGuiApplication::setOrganizationName(u"Tafelo"_s);
    QQuickStyle::setStyle(u"Material"_s);

    // No cloud client is built in yet: the stream reports that nobody is signed in.
    AuthUserStream authUserStream;
    qDebug("Windows erkannt: Firebase Plugins im Silent-Mode.");

    // The store of the theme's mode, before the state store is loaded.
    PreferencesStore preferences(PreferencesStore::defaultFolder());
    preferences.load();
    VantorTheme theme(&preferences);
    KeychainCredentialStore credentials(QGuiApplication::applicationName());
    VTAppState appState(preferences, credentials);
    QCoro::waitFor(appState.initializePersistedState());
    onAppBackground(app, appState);
    qmlRegisterSingletonInstance("Tafelo", 1, 0, "VTAppState", &appState);

    AppStateNotifier notifier;
    PageRegistry pages = AppServices::pageRegistry();
    registerPages(pages);
    VTRouter router(&notifier, std::move(pages));
    SnackBarService snackBars;
    QNetworkAccessManager network;
    ApiManager api(network);
    UrlLauncher urlLauncher(nullptr);
    NullAnalyticsSink analyticsSink; // collection is off for the whole run
    AnalyticsLogger analytics(analyticsSink, [] { return QString(); });
    AppServices services(AppContext{
        .appState = &appState,
        .router = &router,
        .notifier = &notifier,
        .snackBars = &snackBars,
        .backend = BackendEndpoint{&api},
        .analytics = &analytics,
        .urlLauncher = &urlLauncher,
    });

    QObject::connect(&authUserStream, &AuthUserStream::userChanged, &notifier, &AppStateNotifier::update);
    authUserStream.publish(BaseAuthUser{});
    QTimer::singleShot(1s, &notifier, [&notifier] {
        loadApplicationFonts(); // in case the window never drew a frame
        notifier.stopShowingSplashImage();
    });

    QQmlApplicationEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(u"qrc:/Main.qml"_s));
    if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0))) {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [] {
                qCDebug(lcStartup, "first frame");
                // The splash needs no text: the faces load behind it, before any page is built.
                loadApplicationFonts();
            },
            Qt::SingleShotConnection);
    }
    return QGuiApplication::exec();
}
