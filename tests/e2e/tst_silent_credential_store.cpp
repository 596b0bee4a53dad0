#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// The process that owns the Secret Service's name on this run's session bus, once it has taken
// it; 0 when it never does.
qint64 secretServiceOwner() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        QProcess ask;
        ask.start(u"dbus-send"_s,
                  {u"--session"_s, u"--print-reply=literal"_s, u"--dest=org.freedesktop.DBus"_s, u"/"_s,
                   u"org.freedesktop.DBus.GetConnectionUnixProcessID"_s,
                   u"string:org.freedesktop.secrets"_s});
        ask.waitForFinished();
        const QList<QByteArray> words = ask.readAllStandardOutput().simplified().split(' ');
        if (ask.exitCode() == 0 && words.size() == 2)
            return words.at(1).toLongLong();
        QTest::qWait(50);
    }
    return 0;
}

} // namespace

// The real program in a session whose Secret Service has stopped answering (a keyring waiting
// for its password looks the same to the program).
class TestSilentCredentialStore : public QObject {
    Q_OBJECT

private slots:
    void splashDrawnBeforeTheStoreGivesUp() {
        const qint64 keyring = secretServiceOwner();
        QVERIFY2(keyring > 0, "the run's Secret Service never took its name");
        QVERIFY(::kill(pid_t(keyring), SIGSTOP) == 0);
        const auto resume = qScopeGuard([keyring] { ::kill(pid_t(keyring), SIGCONT); });

        QTemporaryDir home;
        QProcess tafelo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_LOGGING_RULES"_s, u"tafelo.startup.debug=true;tafelo.router.debug=true"_s);
        env.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
        env.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
        tafelo.setProcessEnvironment(env);
        tafelo.setProcessChannelMode(QProcess::MergedChannels);
        tafelo.start(QStringLiteral(TAFELO_BINARY));
        QVERIFY(tafelo.waitForStarted());

        // A store that is merely slow is waited for 20 s at the start; one that never answers ends
        // on the sign-in page after that.
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += tafelo.readAll()).contains("page on screen \"LoginWidget\""),
                                 45000);
        const qsizetype firstFrame = output.indexOf("tafelo.startup: first frame");
        const qsizetype stateLoaded = output.indexOf("tafelo.startup: state store loaded");
        QVERIFY2(firstFrame >= 0 && stateLoaded >= 0, output.constData());
        QVERIFY2(output.contains("The credential store did not answer"), output.constData());
        // The window draws the splash while the state store still waits for its secrets.
        QVERIFY2(firstFrame < stateLoaded, output.constData());
        tafelo.kill();
        tafelo.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestSilentCredentialStore)
#include "tst_silent_credential_store.moc"
