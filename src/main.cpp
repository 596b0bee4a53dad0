#include "app_state.h"
#include "custom_code/actions/app_lifecycle_observer.h"
#include "vantor/storage/keychain_credential_store.h"
#include "vantor/storage/preferences_store.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"Tafelo"_s);
    QGuiApplication::setOrganizationName(u"Tafelo"_s);
    QQuickStyle::setStyle(u"Material"_s);

    PreferencesStore preferences(PreferencesStore::defaultFolder());
    preferences.load();
    KeychainCredentialStore credentials(QGuiApplication::applicationName());
    VTAppState appState(preferences, credentials);
    QCoro::waitFor(appState.initializePersistedState());
    onAppBackground(app, appState);
    qmlRegisterSingletonInstance("Tafelo", 1, 0, "VTAppState", &appState);

    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(u"qrc:/Main.qml"_s));
    return QGuiApplication::exec();
}
