/*
 * Runs the shell Quick tests against a router whose page registry points three page names at local
 * QML test pages, with a driver that QML uses to navigate and to log page events. The setup owns
 * the notifier, router, snack bars and services. When the engine becomes available, it gives the
 * notifier a state and stops the splash image, then exposes the driver.
 */
#include "auth/app_state_notifier.h"
#include "custom_code/navigation/route_resolution.h"
#include "shell/app_services.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)

using namespace Qt::StringLiterals;

// Drives the router from the test and records which test pages open and close.
class TestDriver : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList log MEMBER m_log NOTIFY logChanged)

public:
    explicit TestDriver(VTRouter *router)
        : m_router(router) {}

    Q_INVOKABLE void record(const QString &event) {
        m_log.append(event);
        emit logChanged();
    }
    Q_INVOKABLE void clearLog() {
        m_log.clear();
        emit logChanged();
    }
    // These forward straight to the router, so tests can open dialogs and navigate by route name
    // from QML.
    Q_INVOKABLE void openDialog(const QUrl &url) { m_router->showDialog(url); }
    Q_INVOKABLE void pushNamed(const QString &name) { m_router->pushNamed(name); }
    Q_INVOKABLE void goNamed(const QString &name) { m_router->goNamed(name); }

signals:
    void logChanged();

private:
    VTRouter *m_router;
    QStringList m_log;
};

PageRegistry testPages() {
    // Starts from the app's own registry, so only these three names are pointed at test files in
    // the test source directory.
    PageRegistry registry = AppServices::pageRegistry();
    const QString dir = QStringLiteral(QUICK_TEST_SOURCE_DIR);
    for (const auto &[page, file] : {std::pair{u"HomePageWidget"_s, u"HomeTestPage.qml"_s},
                                     std::pair{u"GradesWidget"_s, u"GradesTestPage.qml"_s},
                                     std::pair{u"NewsWidget"_s, u"NewsTestPage.qml"_s}})
        registry.pages.insert(page, QUrl::fromLocalFile(dir + u'/' + file));
    return registry;
}

class Setup : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->addImportPath(u"qrc:/"_s);
        // The notifier's state is set and the splash image stopped before QML runs, so the shell
        // starts past the splash with a state in place.
        m_notifier.update({true, u"uid"_s, u"student@example.ch"_s});
        m_notifier.stopShowingSplashImage();
        engine->rootContext()->setContextProperty(u"driver"_s, &m_driver);
    }

private:
    AppStateNotifier m_notifier;
    // Declaration order matters here, because the router needs the notifier above it, and the
    // services and driver need the router.
    VTRouter m_router{&m_notifier, appRoutes(), testPages()};
    SnackBarService m_snackBars;
    AppServices m_services{
        AppContext{.router = &m_router, .notifier = &m_notifier, .snackBars = &m_snackBars}};
    TestDriver m_driver{&m_router};
};

QUICK_TEST_MAIN_WITH_SETUP(shell, Setup)
#include "tst_shell.moc"
