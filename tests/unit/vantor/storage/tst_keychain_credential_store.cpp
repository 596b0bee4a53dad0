#include "vantor/storage/keychain_credential_store.h"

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
};

QTEST_GUILESS_MAIN(TestKeychainCredentialStore)
#include "tst_keychain_credential_store.moc"
