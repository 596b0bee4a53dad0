/*
 * Checks AppStateNotifier: which update() calls emit `changed`, how prepareAuthEvent silences a
 * single event, and how isStarting waits for both the first auth event and the end of the splash.
 * Each test makes a fresh notifier and feeds it BaseAuthUser values built by account(uid) or the
 * empty `nobody`.
 */
#include "auth/app_state_notifier.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// QTest data columns and QFETCH need the list type registered with the meta-type system.
Q_DECLARE_METATYPE(QList<BaseAuthUser>)

namespace {
// Makes a signed-in user whose email is derived from `uid`, so two calls with the same uid give
// equal users.
BaseAuthUser account(const QString &uid) {
    return {true, uid, uid + u"@example.ch"_s};
}
const BaseAuthUser nobody{};
} // namespace

class TestAppStateNotifier : public QObject {
    Q_OBJECT

private slots:
    void updateNotifiesOnAccountChanges_data() {
        QTest::addColumn<QList<BaseAuthUser>>("events");
        QTest::addColumn<int>("notifications");
        // Each row lists a sequence of auth events and the number of `changed` signals expected.
        // The first event always notifies, and a repeated identical account notifies only once.
        // Repeated `nobody` events notify every time, three times for three events.
        QTest::newRow("first event") << QList<BaseAuthUser>{nobody} << 1;
        QTest::newRow("same account twice") << QList<BaseAuthUser>{account(u"a"_s), account(u"a"_s)} << 1;
        QTest::newRow("another account") << QList<BaseAuthUser>{account(u"a"_s), account(u"b"_s)} << 2;
        QTest::newRow("nobody each time") << QList<BaseAuthUser>{nobody, nobody, nobody} << 3;
        QTest::newRow("sign-out") << QList<BaseAuthUser>{account(u"a"_s), nobody} << 2;
    }
    void updateNotifiesOnAccountChanges() {
        QFETCH(QList<BaseAuthUser>, events);
        QFETCH(int, notifications);
        AppStateNotifier notifier;
        QSignalSpy changed(&notifier, &AppStateNotifier::changed);
        for (const BaseAuthUser &user : events)
            notifier.update(user);
        QCOMPARE(changed.size(), notifications);
        // user() follows the latest event, while initialUser() keeps the first.
        QCOMPARE(notifier.user(), events.constLast());
        QCOMPARE(notifier.initialUser(), events.constFirst());
    }

    void prepareAuthEventSilencesOneEvent() {
        AppStateNotifier notifier;
        notifier.update(nobody);
        QSignalSpy changed(&notifier, &AppStateNotifier::changed);
        notifier.prepareAuthEvent();
        notifier.update(account(u"a"_s));
        // The silenced event still updates the user, so loggedIn is true, but only the next change
        // notifies again.
        QCOMPARE(changed.size(), 0);
        QVERIFY(notifier.loggedIn());
        notifier.update(account(u"b"_s));
        QCOMPARE(changed.size(), 1);
    }

    void startingUntilFirstEventAndSplashEnd_data() {
        QTest::addColumn<bool>("event");
        QTest::addColumn<bool>("splashOver");
        QTest::addColumn<bool>("starting");
        // Each row gives whether an auth event arrived, whether the splash ended, and the expected
        // isStarting. It stays true until both have happened.
        QTest::newRow("neither") << false << false << true;
        QTest::newRow("event only") << true << false << true;
        QTest::newRow("splash over only") << false << true << true;
        QTest::newRow("both") << true << true << false;
    }
    void startingUntilFirstEventAndSplashEnd() {
        QFETCH(bool, event);
        QFETCH(bool, splashOver);
        QFETCH(bool, starting);
        AppStateNotifier notifier;
        if (event)
            notifier.update(nobody);
        if (splashOver)
            notifier.stopShowingSplashImage();
        QCOMPARE(notifier.isStarting(), starting);
        // `nobody` never counts as signed in, whatever the starting state.
        QVERIFY(!notifier.loggedIn());
    }
};

QTEST_GUILESS_MAIN(TestAppStateNotifier)
#include "tst_app_state_notifier.moc"
