/*
 * Starts the program headless with HOME and the XDG folders inside a temporary directory and no
 * session bus. It waits up to 15 s for the sign-in page in the merged output, then checks that at
 * least one second passed, that the expected log line appeared and that the process still runs.
 */
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Starts the real program, headless, with its own data folders.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void splashThenSignInPage() {
        QTemporaryDir home;
        QProcess tafelo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"QT_LOGGING_RULES"_s, u"tafelo.router.debug=true"_s);
        env.insert(u"HOME"_s, home.path());
        env.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
        env.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
        env.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
        tafelo.setProcessEnvironment(env);
        tafelo.setProcessChannelMode(QProcess::MergedChannels);

        // The timer starts before the launch, so the elapsed time includes process start-up.
        QElapsedTimer sinceStart;
        sinceStart.start();
        tafelo.start(QStringLiteral(TAFELO_BINARY));
        QVERIFY(tafelo.waitForStarted());

        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += tafelo.readAll()).contains("page on screen \"LoginWidget\""),
                                 15000);
        QVERIFY2(sinceStart.elapsed() >= 1000, "the splash is shown for the first second");
        QVERIFY(output.contains("Windows erkannt: Firebase Plugins im Silent-Mode."));
        QCOMPARE(tafelo.state(), QProcess::Running);
        tafelo.kill();
        tafelo.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
