/*
 * Checks InstantTimer::periodic: the callback does not run inside the call, first runs on the next
 * event-loop pass, then every 20 ms with the timer itself as its argument, and stops after
 * cancel().
 */
#include "vantor/instant_timer.h"

#include <QTest>

using namespace std::chrono_literals;

class TestInstantTimer : public QObject {
    Q_OBJECT

private slots:
    void firesAtOnceThenPeriodicallyUntilCancelled() {
        QList<InstantTimer *> calls;
        InstantTimer *timer = InstantTimer::periodic(
            20ms, [&](InstantTimer &t) { calls.append(&t); }, this);
        QVERIFY(calls.isEmpty()); // not inside periodic() itself

        // Runs the events already waiting, once, without blocking.
        QCoreApplication::processEvents();
        QCOMPARE(calls.size(), 1); // as soon as the current work is done, long before 100 ms
        QCOMPARE(calls.first(), timer);

        QTRY_COMPARE(calls.size(), 3);
        timer->cancel();
        QVERIFY(!timer->isActive());
        // 250 ms spans over twelve 20 ms periods, so no further call proves the cancel held.
        QTest::qWait(250);
        QCOMPARE(calls.size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestInstantTimer)
#include "tst_instant_timer.moc"
