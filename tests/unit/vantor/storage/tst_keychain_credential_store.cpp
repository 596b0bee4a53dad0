/*
 * Checks KeychainCredentialStore against a real system keychain through QtKeychain: writes, reads
 * and removals, how entries are named, moving entries left under the bare key, and VTAppState
 * keeping sign-in data across restarts. The helpers in the anonymous namespace run QtKeychain jobs
 * directly to see entries by the raw name the system keeps, bypassing the store. Each test uses a
 * service name that includes the process id and removes what it wrote before it ends.
 */
#include "vantor/storage/keychain_credential_store.h"

#include "app_state.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <qt6keychain/keychain.h>

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The store's entries as another program sees them: by the name the system keeps.
const QString none = u"(no entry)"_s;

// Runs one job to completion and returns its error, or OtherError when it has not finished within
// 20 seconds.
QKeychain::Error runRaw(QKeychain::Job &job) {
    // Auto-delete is off because the job lives on the caller's stack and is read after finishing.
    job.setAutoDelete(false);
    // Without the insecure fallback, the result reflects the keychain itself.
    job.setInsecureFallback(false);
    // The spy is attached before start, and the isEmpty check catches a job that finished during
    // start, where wait alone would time out.
    QSignalSpy finished(&job, &QKeychain::Job::finished);
    job.start();
    if (finished.isEmpty() && !finished.wait(20000))
        return QKeychain::OtherError;
    return job.error();
}

QString readRaw(const QString &service, const QString &name) {
    QKeychain::ReadPasswordJob job(service);
    job.setKey(name);
    // Any failure, not only a missing entry, reads as the none marker.
    return runRaw(job) == QKeychain::NoError ? job.textData() : none;
}

void writeRaw(const QString &service, const QString &name, const QString &value) {
    QKeychain::WritePasswordJob job(service);
    job.setKey(name);
    job.setTextData(value);
    QCOMPARE(runRaw(job), QKeychain::NoError);
}

void removeRaw(const QString &service, const QString &name) {
    QKeychain::DeletePasswordJob job(service);
    job.setKey(name);
    const QKeychain::Error error = runRaw(job);
    // EntryNotFound also counts as success, so cleanup works whether or not the entry exists.
    QVERIFY(error == QKeychain::NoError || error == QKeychain::EntryNotFound);
}

} // namespace

// Needs a Secret Service on the session bus; CTest runs it inside with_secret_service.sh.
class TestKeychainCredentialStore : public QObject {
    Q_OBJECT

    const QString service = u"Tafelo test %1"_s.arg(QCoreApplication::applicationPid());
    // The access token holds non-ASCII letters to check text encoding, and the parent data is a
    // JSON text that must come back byte for byte.
    const QList<std::pair<QString, QString>> secrets{
        {u"vt_access"_s, u"access-token-äö-1"_s},
        {u"vt_refresh"_s, u"refresh-token-2"_s},
        {u"vt_ParentAccountData"_s, uR"({"code":"482913","email":"parent@example.org","school":"KSA"})"_s},
    };

private slots:
    void secretsOutliveTheStoreAndCanBeDeleted() {
        {
            // The store lives in an inner scope, so the reads below go through a new store and
            // must come from the keychain itself.
            KeychainCredentialStore store(service);
            for (const auto &[key, value] : secrets)
                QVERIFY(QCoro::waitFor(store.write(key, value)));
        }

        KeychainCredentialStore restarted(service);
        for (const auto &[key, value] : secrets) {
            const CredentialRead read = QCoro::waitFor(restarted.read(key));
            QCOMPARE(read.status, CredentialRead::Status::Found);
            QCOMPARE(read.value, value);
        }

        for (const auto &[key, value] : secrets) {
            QVERIFY(QCoro::waitFor(restarted.remove(key)));
            QCOMPARE(QCoro::waitFor(restarted.read(key)).status, CredentialRead::Status::NotFound);
        }
        // Removing an entry that is already gone still succeeds.
        QVERIFY(QCoro::waitFor(restarted.remove(u"vt_access"_s)));
    }

    // The Windows store names an entry by its key alone, user-wide: the name carries the
    // application's name on every platform.
    void entriesAreNamedWithTheApplicationsName() {
        KeychainCredentialStore store(service);
        QVERIFY(QCoro::waitFor(store.write(u"vt_access"_s, u"named"_s)));
        // The stored name is the service, a slash and the key; nothing is written under the key
        // alone.
        QCOMPARE(readRaw(service, service + u"/vt_access"_s), u"named"_s);
        QCOMPARE(readRaw(service, u"vt_access"_s), none);
        QVERIFY(QCoro::waitFor(store.remove(u"vt_access"_s)));
        QCOMPARE(readRaw(service, service + u"/vt_access"_s), none);
    }

    // Where entries belong to the service, an entry under the key alone is one an earlier version
    // left: it is read once and moved. Where names are user-wide, it may be another program's.
    void anEntryUnderTheKeyAloneIsReadOnlyWhereEntriesBelongToTheService_data() {
        QTest::addColumn<CredentialNaming>("naming");
        QTest::addColumn<CredentialRead::Status>("status");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("underTheKeyAfter");
        QTest::addColumn<QString>("underItsNameAfter");
        QTest::newRow("service-scoped: moved")
            << CredentialNaming::ServiceScoped << CredentialRead::Status::Found << u"left there"_s << none
            << u"left there"_s;
        QTest::newRow("user-wide: another program's, untouched")
            << CredentialNaming::UserWide << CredentialRead::Status::NotFound << QString() << u"left there"_s
            << none;
    }
    void anEntryUnderTheKeyAloneIsReadOnlyWhereEntriesBelongToTheService() {
        QFETCH(CredentialNaming, naming);
        // Plants an entry under the bare key before the store exists, as another writer would
        // leave it.
        writeRaw(service, u"vt_refresh"_s, u"left there"_s);
        KeychainCredentialStore store(service, naming);
        const CredentialRead read = QCoro::waitFor(store.read(u"vt_refresh"_s));
        // QTEST compares with the current row's column of the same name.
        QTEST(read.status, "status");
        QTEST(read.value, "value");
        QTEST(readRaw(service, u"vt_refresh"_s), "underTheKeyAfter");
        QTEST(readRaw(service, service + u"/vt_refresh"_s), "underItsNameAfter");
        // Cleanup removes both names, since the service-scoped row moves the entry and the
        // user-wide row leaves it under the bare key.
        QVERIFY(QCoro::waitFor(store.remove(u"vt_refresh"_s)));
        removeRaw(service, u"vt_refresh"_s);
    }

    // A move that was cut short leaves the old entry: a log-out removes it with the new one. A
    // user-wide name under the key alone is not this program's to remove.
    void aRemovalTakesTheOldNameAlongWhereEntriesBelongToTheService_data() {
        QTest::addColumn<CredentialNaming>("naming");
        QTest::addColumn<QString>("underTheKeyAfter");
        QTest::newRow("service-scoped: removed") << CredentialNaming::ServiceScoped << none;
        QTest::newRow("user-wide: another program's, kept") << CredentialNaming::UserWide << u"left behind"_s;
    }
    void aRemovalTakesTheOldNameAlongWhereEntriesBelongToTheService() {
        QFETCH(CredentialNaming, naming);
        writeRaw(service, u"cloud_session"_s, u"left behind"_s);
        KeychainCredentialStore store(service, naming);
        QVERIFY(QCoro::waitFor(store.write(u"cloud_session"_s, u"ours"_s)));
        QVERIFY(QCoro::waitFor(store.remove(u"cloud_session"_s)));
        QTEST(readRaw(service, u"cloud_session"_s), "underTheKeyAfter");
        QCOMPARE(readRaw(service, service + u"/cloud_session"_s), none);
        // After the removal, no name is left that the store could read back.
        QCOMPARE(QCoro::waitFor(store.read(u"cloud_session"_s)).status, CredentialRead::Status::NotFound);
        removeRaw(service, u"cloud_session"_s);
    }

    void signInIsRememberedAcrossRestarts() {
        QTemporaryDir folder;
        // The preferences live in a temporary folder that is deleted with the test.
        PreferencesStore prefs(folder.path());
        prefs.load();
        {
            KeychainCredentialStore credentials(service);
            VTAppState state(prefs, credentials);
            // The persisted state is loaded before the setters run, so the setters write onto it.
            QCoro::waitFor(state.initializePersistedState());
            state.setAccess(secrets[0].second);
            state.setRefresh(secrets[1].second);
            state.setParentAccountData(Json::parse(secrets[2].second.toStdString()));
        }
        // Keychain jobs run one after another, so the reads below come after the writes.
        KeychainCredentialStore credentials(service);
        VTAppState restarted(prefs, credentials);
        // The restarted state waits up to 20 seconds for the keychain reads.
        QCoro::waitFor(restarted.initializePersistedState(std::chrono::seconds(20)));
        QCOMPARE(restarted.access(), secrets[0].second);
        QCOMPARE(restarted.refresh(), secrets[1].second);
        // The JSON written back must equal the original text exactly, key order included.
        QCOMPARE(writeJsonText(restarted.ParentAccountData()), secrets[2].second);

        // Removes all three entries, so nothing from this run stays in the keychain.
        for (const auto &[key, value] : secrets)
            QVERIFY(QCoro::waitFor(credentials.remove(key)));
    }
};

QTEST_GUILESS_MAIN(TestKeychainCredentialStore)
#include "tst_keychain_credential_store.moc"
