/*
 * Starts the real program headless as child processes and checks three cases: a second start on
 * the same data folder ends at once with exit code 0 after the first is brought to the front, a
 * killed run leaves no lock that blocks the next start, and runs on different data folders work
 * side by side. Run owns one process for its whole lifetime and kills it in its destructor.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The real program, headless, on the data folder under home.
struct Run {
    explicit Run(const QString &home) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"QT_LOGGING_RULES"_s, u"tafelo.router.debug=true"_s);
        env.insert(u"HOME"_s, home);
        env.insert(u"XDG_DATA_HOME"_s, home + u"/data"_s);
        env.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
        // The child gets no session bus address from the test's environment.
        env.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(TAFELO_BINARY));
    }
    // QProcess::kill sends SIGKILL on Unix, so the program gets no chance to shut down cleanly and
    // release its lock; startAfterAKilledRunRuns depends on this.
    ~Run() {
        process.kill();
        process.waitForFinished();
    }
    // Output is appended on every call, so text read by an earlier call still matches later.
    bool shows(const QByteArray &text) {
        output += process.readAll();
        return output.contains(text);
    }
    bool reachedSignIn() { return shows("page on screen \"LoginWidget\""); }

    QProcess process;
    QByteArray output;
};

} // namespace

// Two programs on one data folder would overwrite each other's stored state every few seconds.
class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void secondStartRaisesTheFirstAndEnds() {
        QTemporaryDir home;
        // The first run must reach sign-in before the second starts, so that it already holds the
        // data folder.
        Run first(home.path());
        QTRY_VERIFY_WITH_TIMEOUT(first.reachedSignIn(), 15000);

        Run second(home.path());
        QVERIFY(second.process.waitForFinished(15000));
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
        QVERIFY(
            second.shows("Tafelo already runs on this data folder; its window was brought to the front."));
        // The second run must never show a page.
        QVERIFY(!second.shows("page on screen"));

        QTRY_VERIFY_WITH_TIMEOUT(first.shows("Another start asked for this window: brought to the front."),
                                 5000);
        QCOMPARE(first.process.state(), QProcess::Running);
    }

    // The lock of a killed run is stale: the next start runs.
    void startAfterAKilledRunRuns() {
        QTemporaryDir home;
        {
            Run killed(home.path());
            QTRY_VERIFY_WITH_TIMEOUT(killed.reachedSignIn(), 15000);
        } // SIGKILL
        Run next(home.path());
        QTRY_VERIFY_WITH_TIMEOUT(next.reachedSignIn(), 15000);
    }

    void startOnAnotherDataFolderRunsBeside() {
        QTemporaryDir home;
        QTemporaryDir otherHome;
        Run first(home.path());
        QTRY_VERIFY_WITH_TIMEOUT(first.reachedSignIn(), 15000);
        Run other(otherHome.path());
        QTRY_VERIFY_WITH_TIMEOUT(other.reachedSignIn(), 15000);
        QCOMPARE(first.process.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
