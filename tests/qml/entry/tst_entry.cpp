/*
 * Builds the services for a QML quick test over a local backend and gives the QML cases a driver
 * object to call into. Setup::start creates EntryServices, whose members are built in declaration
 * order, so each one can take references to the members above it. engineAvailable then updates the
 * notifier and stops the splash image before the cases run. TestDriver reports the router's stack
 * size, the URLs handed to RecordingLauncher and the ends of the latest lesson tour, and it
 * signals changed when any of them may have moved.
 */
#include "app_state.h"
#include "auth/app_state_notifier.h"
#include "coach_mark_controller.h"
#include "custom_code/navigation/route_resolution.h"
#include "dev_backend.h"
#include "memory_credential_store.h"
#include "pages/pages.h"
#include "quick_test_setup.h"
#include "shell/app_services.h"
#include "vantor/kit/url_launcher.h"
#include "walkthroughs/lesson_walkthrough.h"

#include <QNetworkAccessManager>
#include <QQmlExtensionPlugin>
#include <QTemporaryDir>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

// Records each URL as a string instead of opening it and always reports success;
// TestDriver::opened returns this list.
class RecordingLauncher : public UrlLauncher {
public:
    RecordingLauncher()
        : UrlLauncher(nullptr) {}
    QStringList opened;

protected:
    bool open(const QUrl &url) override {
        opened.append(url.toString());
        return true;
    }
};

// What the views under test need from outside: the update dialogs, a lesson tour, the router.
class TestDriver : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString backend MEMBER m_backend CONSTANT)
    Q_PROPERTY(int entries READ entries NOTIFY changed)
    Q_PROPERTY(QStringList opened READ opened NOTIFY changed)
    Q_PROPERTY(QStringList tourEnds MEMBER m_tourEnds NOTIFY changed)

public:
    TestDriver(QString backend, VTRouter *router, RecordingLauncher *launcher)
        : m_backend(std::move(backend))
        , m_router(router)
        , m_launcher(launcher) {
        // Each router stack change re-emits changed, so QML bindings on entries, opened and
        // tourEnds are evaluated again.
        connect(router, &VTRouter::stackChanged, this, &TestDriver::changed);
    }

    int entries() const { return m_router->rowCount(); }
    QStringList opened() const { return m_launcher->opened; }

    // As the home page shows them: a tap outside does not close them.
    Q_INVOKABLE void showUpdateDialog(const QString &view) {
        m_router->showDialog(pageView(view), {}, false);
    }
    Q_INVOKABLE void goHome() { m_router->goNamed(u"HomePage"_s); }
    Q_INVOKABLE bool keyFound(const QString &key) const { return CoachMarkKeys::instance()->itemFor(key); }
    // The tour is parented to the driver, and its skip and finish callbacks append to m_tourEnds;
    // the list is cleared first, so it only holds the ends of the newest tour.
    Q_INVOKABLE CoachMarkController *newTour() {
        m_tourEnds.clear();
        CoachMarkController *tour = createLessonWalkthrough(
            this, [this] { m_tourEnds.append(u"skipped"_s); }, [this] { m_tourEnds.append(u"finished"_s); });
        // Emitted so QML sees the cleared list before the tour starts.
        emit changed();
        return tour;
    }

signals:
    void changed();

private:
    QString m_backend;
    VTRouter *m_router;
    RecordingLauncher *m_launcher;
    QStringList m_tourEnds;
};

// The services the views reach, over the local backend on a free port.
struct EntryServices {
    QTemporaryDir folder;
    PreferencesStore prefs{folder.path()};
    MemoryCredentialStore credentials;
    VTAppState state{prefs, credentials};
    QNetworkAccessManager network;
    ApiManager api{network};
    DevBackend server;
    // Declared after server, so the server exists when this runs; port 0 asks the system for any
    // free port, and a result of 0 is treated as failure in start().
    quint16 port = server.listenOnLoopback(0);
    AppStateNotifier notifier;
    VTRouter router{&notifier, appRoutes(), AppServices::pageRegistry()};
    SnackBarService snackBars;
    RecordingLauncher launcher;
    // Declared after everything its context points to, since the context takes the addresses of
    // earlier members.
    AppServices services{AppContext{.appState = &state,
                                    .router = &router,
                                    .notifier = &notifier,
                                    .snackBars = &snackBars,
                                    .backend = BackendEndpoint{&api, server.baseUrl()},
                                    .urlLauncher = &launcher}};
    TestDriver driver{server.baseUrl(), &router, &launcher};
};

class Setup : public QuickTestSetup {
protected:
    // The backend's sockets need the application.
    QObject *start() override {
        m_services = std::make_unique<EntryServices>();
        if (m_services->port == 0)
            qFatal("The local backend cannot listen on a free loopback port");
        return &m_services->driver;
    }
    void engineAvailable(QQmlEngine *) override {
        // Runs once the QML engine exists, after start() has built the services.
        m_services->notifier.update({true, u"uid"_s, u"student@example.ch"_s});
        m_services->notifier.stopShowingSplashImage();
    }

private:
    std::unique_ptr<EntryServices> m_services;
};

QUICK_TEST_MAIN_WITH_SETUP(entry, Setup)
#include "tst_entry.moc"
