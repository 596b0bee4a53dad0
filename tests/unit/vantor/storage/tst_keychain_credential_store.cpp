#include "vantor/storage/keychain_credential_store.h"

#include "app_state.h"

#include <QTemporaryDir>

#include <QTest>

using namespace Qt::StringLiterals;

// Needs a Secret Service on the session bus; CTest runs it inside with_secret_service.sh.
class TestKeychainCredentialStore : public QObject {
    Q_OBJECT

    const QString service = u"Tafelo test %1"_s.arg(QCoreApplication::applicationPid());
    const QList<std::pair<QString, QString>> secrets{
        {u"vt_access"_s, u"access-token-äö-1"_s},
        {u"vt_refresh"_s, u"refresh-token-2"_s},
        {u"vt_ParentAccountData"_s, uR"({"code":"482913","email":"parent@example.org","school":"KSA"})"_s},
    };

private slots:
    void secretsOutliveTheStoreAndCanBeDeleted() {
        {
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
        QVERIFY(QCoro::waitFor(restarted.remove(u"vt_access"_s)));
    }

    void signInIsRememberedAcrossRestarts() {
        QTemporaryDir folder;
        PreferencesStore prefs(folder.path());
        prefs.load();
        {
            KeychainCredentialStore credentials(service);
            VTAppState state(prefs, credentials);
            QCoro::waitFor(state.initializePersistedState());
            state.setAccess(secrets[0].second);
            state.setRefresh(secrets[1].second);
            state.setParentAccountData(Json::parse(secrets[2].second.toStdString()));
        }
        // Keychain jobs run one after another, so the reads below come after the writes.
        KeychainCredentialStore credentials(service);
        VTAppState restarted(prefs, credentials);
        QCoro::waitFor(restarted.initializePersistedState(std::chrono::seconds(20)));
        QCOMPARE(restarted.access(), secrets[0].second);
        QCOMPARE(restarted.refresh(), secrets[1].second);
        QCOMPARE(writeJsonText(restarted.ParentAccountData()), secrets[2].second);

        for (const auto &[key, value] : secrets)
            QVERIFY(QCoro::waitFor(credentials.remove(key)));
    }
};

QTEST_GUILESS_MAIN(TestKeychainCredentialStore)
#include "tst_keychain_credential_store.moc"
