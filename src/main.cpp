#include "auth/auth_user_stream.h"
#include "shell/app_services.h"
#include "vantor/theme/application_fonts.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"Tafelo"_s);
    QGuiApplication::setOrganizationName(u"Tafelo"_s);
    QQuickStyle::setStyle(u"Material"_s);
    loadApplicationFonts();

    // No cloud client is built in yet: the stream reports that nobody is signed in.
    AuthUserStream authUserStream;
    qDebug("Windows erkannt: Firebase Plugins im Silent-Mode.");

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
