#include "dev_backend.h"
#include "vantor/storage/preferences_store.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString school = u"Gymnasium Münsterplatz"_s;
const QString email = u"lena.meier@gymi-muensterplatz.ch"_s;
const QString password = u"Tafelo-Demo-2026"_s;

// Keyboard and pointer input into the program's window on the X display the test runs on.
bool xdotool(const QStringList &arguments) {
    return QProcess::execute(u"xdotool"_s, arguments) == 0;
}

} // namespace

// The program's development build on a virtual X display (input cannot reach an offscreen window
// from outside) against a local backend of the test's own on a free port, which keeps its state in
// a file between starts as the run script's does.
class TestSignIn : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    QProcess tafelo;
    QByteArray output;
    std::unique_ptr<DevBackend> backend;
    QList<QPair<QString, int>> answers; // path and status, as the backend answered since its start

    QString dataFolder() const { return home.filePath(u"data/Tafelo/Tafelo"_s); }

    bool startBackend() {
        answers.clear();
        backend = std::make_unique<DevBackend>();
        if (const std::optional<QString> error =
                backend->keepStateIn(home.filePath(u"backend-state.json"_s))) {
            qWarning().noquote() << *error;
            return false;
        }
        if (backend->listenOnLoopback(0) == 0) {
            qWarning("The test's own local backend cannot listen on a free loopback port");
            return false;
        }
        connect(backend.get(), &DevBackend::answered, this, [this](const QString &path, int status) {
            answers.append({path, status});
        });
        return true;
    }

    void start() {
        output.clear();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        env.insert(u"QT_LOGGING_RULES"_s, u"tafelo.router.debug=true\ntafelo.entry.*.debug=true"_s);
        env.insert(u"HOME"_s, home.path());
        env.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
        env.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
        env.insert(u"TAFELO_DEV_BACKEND"_s, backend->baseUrl());
        tafelo.setProcessEnvironment(env);
        tafelo.setProcessChannelMode(QProcess::MergedChannels);
        tafelo.start(QStringLiteral(TAFELO_DEV_BINARY));
        QVERIFY(tafelo.waitForStarted());
    }

    // Whether the program's log shows line within the time.
    bool shows(const QByteArray &line, int timeout = 15000) {
        const bool shown =
            QTest::qWaitFor([&] { return (output += tafelo.readAll()).contains(line); }, timeout);
        if (!shown)
            qWarning().noquote() << "not shown:" << line << "\nlog:\n" << output;
        return shown;
    }

    QString storedWeekTable() const {
        PreferencesStore stored(dataFolder());
        stored.load();
        const std::optional<PreferenceValue> rows = stored.value(u"vt_TimetableLandscape"_s);
        return rows && std::holds_alternative<QStringList>(*rows) ? std::get<QStringList>(*rows).join(u'\n')
                                                                  : QString();
    }

    void stop() {
        tafelo.kill();
        tafelo.waitForFinished();
    }

private slots:
    void cleanup() {
        if (tafelo.state() != QProcess::NotRunning)
            stop();
    }

    void studentSignsInAndTheNextStartSkipsTheSignIn() {
        QVERIFY(startBackend());

        // The school and the e-mail of an earlier sign-in are preset; the password is typed.
        {
            PreferencesStore prefs(dataFolder());
            QDir().mkpath(dataFolder());
            prefs.load();
            QVERIFY(prefs.setValue(u"vt_previousSchool"_s, school));
            QVERIFY(prefs.setValue(u"vt_previousUser"_s, email));
        }

        start();
        QVERIFY(shows("page on screen \"LoginWidget\""));
        QVERIFY(shows("school list in: 3 schools"));
        QVERIFY(
            xdotool({u"search"_s, u"--sync"_s, u"--name"_s, u"^Tafelo$"_s, u"windowfocus"_s, u"--sync"_s}));
        // The e-mail field has the focus; the password field and the sign-in button follow.
        QVERIFY(xdotool({u"key"_s, u"Tab"_s}));
        QVERIFY(xdotool({u"type"_s, u"--delay"_s, u"20"_s, password}));
        QVERIFY(xdotool({u"key"_s, u"Tab"_s, u"space"_s}));

        QVERIFY(shows("go \"/fullfetchPage\"\ntafelo.router: page on screen \"FullfetchPageWidget\""));
        QVERIFY(shows("go \"/homePage?isLoaded=false\"\ntafelo.router: page on screen \"HomePageWidget\""));
        // One load, which no step left early.
        QCOMPARE(output.count("first full load starts for a student"), 1);
        QVERIFY(!output.contains("load step failed"));
        QVERIFY(answers.contains(QPair<QString, int>(u"/api/token"_s, 200)));
        // The home page's own load stores the week table, whose rows hold the split slot's second
        // lesson too.
        QTRY_VERIFY_WITH_TIMEOUT(storedWeekTable().contains(u"\"subjectName\":\"Italienisch\""_s), 15000);
        stop();

        PreferencesStore stored(dataFolder());
        stored.load();
        QCOMPARE(stored.value(u"vt_isNotFirstStart"_s), std::optional<PreferenceValue>(true));
        QCOMPARE(stored.value(u"vt_isParentalMode"_s), std::optional<PreferenceValue>(false));
        QVERIFY(stored.contains(u"vt_TimetableResponse"_s));

        // The next run: a new backend from the kept state on another port. The stored sessions
        // are still valid there, so the program goes past the sign-in page to the home route and
        // loads the week without being refused.
        backend.reset();
        QVERIFY(startBackend());
        start();
        QVERIFY(shows("showing \"HomePageWidget\" at \"/\""));
        QTRY_VERIFY_WITH_TIMEOUT(answers.contains(QPair<QString, int>(u"/api/timetable"_s, 200)), 15000);
        QVERIFY(!output.contains("\"LoginWidget\""));
        for (const auto &[path, status] : std::as_const(answers))
            QVERIFY2(status != 401, qPrintable(path));
    }
};

QTEST_GUILESS_MAIN(TestSignIn)
#include "tst_sign_in.moc"
