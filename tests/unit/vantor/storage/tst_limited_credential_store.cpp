#include "vantor/storage/limited_credential_store.h"

#include "debug_capture.h"
#include "memory_credential_store.h"

#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

enum class Inner { Working, Unavailable, Silent };
enum class Call { Read, Write, Remove };

// Whether the call succeeded; waits at most a few seconds so that a hang fails the test.
std::optional<bool> perform(LimitedCredentialStore &store, Call call) {
    std::optional<bool> done;
    QObject context;
    switch (call) {
    case Call::Read:
        QCoro::connect(store.read(u"vt_access"_s), &context, [&done](const CredentialRead &read) {
            done = read.status != CredentialRead::Status::Unavailable;
        });
        break;
    case Call::Write:
        QCoro::connect(store.write(u"vt_access"_s, u"token"_s), &context, [&done](bool ok) { done = ok; });
        break;
    case Call::Remove:
        QCoro::connect(store.remove(u"vt_access"_s), &context, [&done](bool ok) { done = ok; });
        break;
    }
    // Empty when the store has not answered in time.
    (void)QTest::qWaitFor([&done] { return done.has_value(); }, 5000);
    return done;
}

} // namespace

Q_DECLARE_METATYPE(Inner)
Q_DECLARE_METATYPE(Call)

class TestLimitedCredentialStore : public QObject {
    Q_OBJECT

private slots:
    void oneFailureIsTheAnswerForTheRun_data() {
        QTest::addColumn<Inner>("inner");
        QTest::addColumn<Call>("call");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("innerCalls"); // of three calls
        const QList<std::pair<const char *, Call>> calls{
            {"read", Call::Read}, {"write", Call::Write}, {"remove", Call::Remove}};
        for (const auto &[name, call] : calls) {
            QTest::addRow("working store, %s", name) << Inner::Working << call << true << 3;
            // Only a read can tell that the store is missing; a failed write is tried again.
            QTest::addRow("no store, %s", name)
                << Inner::Unavailable << call << false << (call == Call::Read ? 1 : 3);
            QTest::addRow("store that never answers, %s", name) << Inner::Silent << call << false << 1;
        }
    }
    void oneFailureIsTheAnswerForTheRun() {
        QFETCH(Inner, inner);
        QFETCH(Call, call);
        QFETCH(bool, succeeds);
        QFETCH(int, innerCalls);
        MemoryCredentialStore secrets;
        secrets.setAvailable(inner != Inner::Unavailable);
        if (inner == Inner::Silent)
            secrets.stopAnswering();
        LimitedCredentialStore store(secrets, 50ms);

        DebugCapture debug;
        for (int i = 0; i < 3; ++i)
            QCOMPARE(perform(store, call), std::optional(succeeds));
        QCOMPARE(secrets.calls, innerCalls);
        QCOMPARE(debug.count(u"The credential store did not answer"_s), inner == Inner::Silent ? 1 : 0);
    }

    // Calls started together reach the store one after another, so a store that asks the user
    // asks once.
    void callsStartedTogetherMakeOneAttempt() {
        MemoryCredentialStore secrets;
        secrets.stopAnswering();
        LimitedCredentialStore store(secrets, 50ms);
        int answered = 0;
        for (const QString &key : {u"vt_access"_s, u"vt_refresh"_s, u"cloud_session"_s})
            QCoro::connect(store.read(key), this, [&answered](const CredentialRead &read) {
                answered += read.status == CredentialRead::Status::Unavailable;
            });
        QTRY_COMPARE(answered, 3);
        QCOMPARE(secrets.calls, 1);
    }

    // A refused write fails alone: the store stays in use, and every removal is tried.
    void refusedWriteFailsThatCallAlone() {
        MemoryCredentialStore secrets;
        secrets.secrets.insert(u"vt_access"_s, u"old"_s);
        secrets.refuseWritesOf(u"vt_ParentAccountData"_s);
        LimitedCredentialStore store(secrets, 50ms);
        QVERIFY(!QCoro::waitFor(store.write(u"vt_ParentAccountData"_s, QString(3000, u'x'))));
        QVERIFY(QCoro::waitFor(store.write(u"vt_refresh"_s, u"refresh-2"_s)));
        QVERIFY(QCoro::waitFor(store.remove(u"vt_access"_s)));
        QCOMPARE(secrets.secrets, (QHash<QString, QString>{{u"vt_refresh"_s, u"refresh-2"_s}}));
    }

    // The start-up waits longer for a slow store than later calls do; a slow answer within that
    // limit neither loses the secret nor gives the store up.
    void slowStoreWithinTheStartUpLimitIsKept() {
        MemoryCredentialStore secrets;
        secrets.secrets.insert(u"vt_access"_s, u"access-1"_s);
        secrets.holdReads();
        LimitedCredentialStore store(secrets, 5s);
        QTimer::singleShot(200ms, &secrets, &MemoryCredentialStore::releaseReads);
        const CredentialRead read = QCoro::waitFor(store.read(u"vt_access"_s));
        QCOMPARE(read.status, CredentialRead::Status::Found);
        QCOMPARE(read.value, u"access-1"_s);
        store.setLimit(50ms);
        QVERIFY(QCoro::waitFor(store.write(u"vt_refresh"_s, u"refresh-1"_s)));
    }

    void answersOfAWorkingStorePassThrough() {
        MemoryCredentialStore secrets;
        secrets.secrets.insert(u"vt_refresh"_s, u"refresh-1"_s);
        LimitedCredentialStore store(secrets);
        const CredentialRead found = QCoro::waitFor(store.read(u"vt_refresh"_s));
        QCOMPARE(found.status, CredentialRead::Status::Found);
        QCOMPARE(found.value, u"refresh-1"_s);
        QCOMPARE(QCoro::waitFor(store.read(u"vt_access"_s)).status, CredentialRead::Status::NotFound);
    }
};

QTEST_GUILESS_MAIN(TestLimitedCredentialStore)
#include "tst_limited_credential_store.moc"
