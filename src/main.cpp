#include "app_state.h"
#include "auth/auth_user_stream.h"
#include "custom_code/actions/app_lifecycle_observer.h"
#include "shell/app_services.h"
#include "vantor/kit/vantor_theme.h"
#include "vantor/storage/keychain_credential_store.h"
#include "vantor/storage/preferences_store.h"
#include "vantor/theme/application_fonts.h"

#include <QGuiApplication>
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

    // No cloud client is built in yet: the stream reports that nobody is signed in.
    AuthUserStream authUserStream;
    qDebug("Windows erkannt: Firebase Plugins im Silent-Mode.");

    // The theme's fonts and the store of its mode, before the state store is loaded.
    loadApplicationFonts();
    PreferencesStore preferences(PreferencesStore::defaultFolder());
    preferences.load();
    VantorTheme theme(&preferences);
    KeychainCredentialStore credentials(QGuiApplication::applicationName());
    VTAppState appState(preferences, credentials);
    QCoro::waitFor(appState.initializePersistedState());
    onAppBackground(app, appState);
    qmlRegisterSingletonInstance("Tafelo", 1, 0, "VTAppState", &appState);

    AppStateNotifier notifier;
    VTRouter router(&notifier);
    SnackBarService snackBars;
    AppServices services(&router, &notifier, &snackBars);

    QObject::connect(&authUserStream, &AuthUserStream::userChanged, &notifier, &AppStateNotifier::update);
    authUserStream.publish(BaseAuthUser{});
    QTimer::singleShot(1s, &notifier, &AppStateNotifier::stopShowingSplashImage);

    QQmlApplicationEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(u"qrc:/Main.qml"_s));
    return QGuiApplication::exec();
}
