/*
 * Tests that the access token, refresh token and parent account data go only to the credential
 * store. None of them may show up in the preferences file or the debug log, whether the store is
 * available or not. The other cases cover a slow store that start-up waits for, a store that says
 * it is missing and is not waited for, and a refused write that loses only its own secret. They
 * also check that a secret set while a held read is pending is not replaced by the late answer.
 */
#include "app_state.h"

#include "debug_capture.h"
#include "memory_credential_store.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString accessToken = u"eyJhbGciOi.access-7f3a9c"_s;
const QString refreshToken = u"refresh-51d0e8b2c4"_s;
const QString parentCode = u"482913"_s;
const QString unavailableLine =
    u"No credential store is available: the sign-in cannot be remembered after this run."_s;

Json parentRecord() {
    return {{"code", parentCode.toStdString()}, {"email", "parent@example.org"}, {"school", "KSA"}};
}

// Sets the three secrets plus parental mode, which is a plain preference.
void signIn(VTAppState &state) {
    state.setAccess(accessToken);
    state.setRefresh(refreshToken);
    state.setParentAccountData(parentRecord());
    state.setIsParentalMode(true);
}

} // namespace

class TestAppStateSecrets : public QObject {
    Q_OBJECT

private slots:
    void secretsReachNeitherThePreferencesFileNorTheDebugOutput_data() {
        QTest::addColumn<bool>("available");
        QTest::newRow("credential store") << true;
        QTest::newRow("no credential store") << false;
    }
    void secretsReachNeitherThePreferencesFileNorTheDebugOutput() {
        QFETCH(bool, available);
        QTemporaryDir folder;
        MemoryCredentialStore credentials;
        // Both rows run the same steps; only the store's availability differs.
        credentials.setAvailable(available);
        DebugCapture debug;
        {
            PreferencesStore prefs(folder.path());
            prefs.load();
            VTAppState state(prefs, credentials);
            QCoro::waitFor(state.initializePersistedState());
            signIn(state);
            // Without a store the secret is still kept in memory for the current run.
            QCOMPARE(state.access(), accessToken); // in memory for the run either way
            QVERIFY(state.ParentAccountData()["code"] == parentCode.toStdString());
        }
        // A record that no longer decodes must not leak its content through the error text.
        if (available)
            credentials.secrets[u"vt_ParentAccountData"_s] = u"{\"code\":\""_s + parentCode;

        PreferencesStore prefs(folder.path());
        prefs.load();
        VTAppState restarted(prefs, credentials);
        QCoro::waitFor(restarted.initializePersistedState());
        // Without a store the restart has only the defaults "access" and "refresh".
        QCOMPARE(restarted.access(), available ? accessToken : u"access"_s);
        QCOMPARE(restarted.refresh(), available ? refreshToken : u"refresh"_s);
        // The corrupted record reads as null in the available row; without a store nothing was
        // kept.
        QVERIFY(restarted.ParentAccountData().is_null());
        // Parental mode survives either way because it lives in the preferences file.
        QVERIFY(restarted.isParentalMode());

        QFile file(prefs.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        const QString output = debug.messages().join(u'\n');
        for (const QString &secret : {accessToken, refreshToken, parentCode}) {
            QVERIFY2(!stored.contains(secret.toUtf8()), qPrintable(secret));
            QVERIFY2(!output.contains(secret), qPrintable(secret));
        }
        // Neither the secret values nor their keys may be in the file.
        QVERIFY(!stored.contains("vt_access") && !stored.contains("vt_refresh") &&
                !stored.contains("vt_Parent"));
        // Without a store, each of the two runs logs one unavailability line.
        QCOMPARE(debug.count(u"No credential store"_s), available ? 0 : 2); // once a run
        if (!available)
            QCOMPARE(debug.messages().first(), unavailableLine);
    }

    // The start waits for a store that is merely slow (its wait is an hour here, so that only an
    // answer can end it), and not at all for one that says it is missing.
    void startUpWaitsForASlowStoreOnly_data() {
        QTest::addColumn<bool>("available");
        QTest::newRow("slow store: the stored session") << true;
        QTest::newRow("no store: at once, signed out") << false;
    }
    void startUpWaitsForASlowStoreOnly() {
        QFETCH(bool, available);
        QTemporaryDir folder;
        MemoryCredentialStore credentials;
        credentials.secrets = {{u"vt_access"_s, accessToken}, {u"vt_refresh"_s, refreshToken}};
        credentials.setAvailable(available);
        if (available) {
            // Reads stay pending until the timer releases them; QCoro::waitFor runs an event loop,
            // so the timer can fire while start-up waits.
            credentials.holdReads();
            QTimer::singleShot(200ms, &credentials, &MemoryCredentialStore::releaseReads);
        }
        PreferencesStore prefs(folder.path());
        prefs.load();
        VTAppState state(prefs, credentials);
        // The hour-long limit means only the store's answer can end the wait in the slow row.
        QCoro::waitFor(state.initializePersistedState(1h));
        QCOMPARE(state.access(), available ? accessToken : u"access"_s);
        QCOMPARE(state.refresh(), available ? refreshToken : u"refresh"_s);
    }

    // A refused write loses that secret alone; the others are still written.
    void refusedSecretLeavesTheOthersStored() {
        QTemporaryDir folder;
        MemoryCredentialStore credentials;
        credentials.refuseWritesOf(u"vt_ParentAccountData"_s);
        PreferencesStore prefs(folder.path());
        prefs.load();
        VTAppState state(prefs, credentials);
        QCoro::waitFor(state.initializePersistedState());
        signIn(state);
        // QTRY_COMPARE polls because writes to the store complete later.
        QTRY_COMPARE(credentials.secrets.value(u"vt_refresh"_s), refreshToken);
        // Resetting every field writes the defaults; vt_access and vt_refresh must still be
        // written although vt_ParentAccountData is refused.
        state.resetFieldsExcept({});
        QTRY_COMPARE(credentials.secrets.value(u"vt_access"_s), u"access"_s);
        QCOMPARE(credentials.secrets.value(u"vt_refresh"_s), u"refresh"_s);
    }

    void lockedCredentialStoreDoesNotHoldUpStartUp() {
        QTemporaryDir folder;
        MemoryCredentialStore credentials;
        credentials.secrets = {{u"vt_access"_s, accessToken}, {u"vt_refresh"_s, refreshToken}};
        credentials.holdReads();
        PreferencesStore prefs(folder.path());
        prefs.load();
        VTAppState state(prefs, credentials);
        QSignalSpy changed(&state, &VTAppState::changed);

        // The short limit lets start-up finish with defaults while the read still hangs.
        QCoro::waitFor(state.initializePersistedState(10ms));
        QCOMPARE(state.access(), u"access"_s);

        // A sign-in while the read hangs wins over the late answer; the other secret is applied.
        state.setRefresh(u"newer"_s);
        QSignalSpy loaded(&state, &VTAppState::secretsLoaded);
        credentials.releaseReads();
        QTRY_COMPARE(loaded.count(), 1);
        // vt_access was not set during the wait, so the late stored value is applied.
        QCOMPARE(state.access(), accessToken);
        QCOMPARE(state.refresh(), u"newer"_s);
        QVERIFY(changed.count() >= 1);
    }
};

QTEST_GUILESS_MAIN(TestAppStateSecrets)
#include "tst_app_state_secrets.moc"
