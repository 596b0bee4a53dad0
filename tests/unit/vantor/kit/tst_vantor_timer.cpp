/*
 * Checks VantorTimerState and VantorTimerController counting down over a VantorStopwatch that
 * reads a clock the test moves by hand. Fixture hands the stopwatch to the controller and sets up
 * the state through properties. It spies on `reported` (time left and a flag) and on `ended`, then
 * calls start, which gives the first report. startNow marks the start and calls onStartTimer.
 * tickAt moves the clock so the count-down reads a given time, then polls the stopwatch.
 */
#include "vantor_timer_controller.h"
#include "vantor_timer_state.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// A count-down from `initialTime` on a clock the test moves by hand.
struct Fixture {
    Fixture(int initial, int interval)
        : initialTime(initial) {
        // The clock lambda captures the fixture, so the stopwatch reads `now` as the test changes
        // it.
        auto *stopwatch = new VantorStopwatch([this] { return now; }, 1ms);
        // The controller is held by a raw pointer and deleted in the destructor.
        controller = new VantorTimerController(stopwatch);
        state = std::make_unique<VantorTimerState>();
        state->setProperty("controller", QVariant::fromValue(controller));
        state->setProperty("initialTime", initialTime);
        state->setProperty("updateStateInterval", interval);
        reports = std::make_unique<QSignalSpy>(state.get(), &VantorTimerState::reported);
        ends = std::make_unique<QSignalSpy>(state.get(), &VantorTimerState::ended);
        state->start();
    }
    ~Fixture() { delete controller; }

    // Moves the clock so the stopwatch reads `time`, and lets it tick.
    void tickAt(qint64 time) {
        // For example, with 3000 ms to count, tickAt(2000) puts `now` 1000 ms after startedAt, so
        // the stopwatch reads 2000.
        now = startedAt + std::chrono::milliseconds(initialTime - time);
        controller->stopwatch()->poll();
    }
    void startNow() {
        // The start is recorded before onStartTimer, so later ticks measure from this moment.
        startedAt = now;
        controller->onStartTimer();
    }
    QList<bool> flags() const {
        QList<bool> result;
        for (const auto &report : *reports)
            result.append(report.at(1).toBool());
        return result;
    }

    qint64 initialTime;
    // `now` and `startedAt` are equal until the first tick moves the clock.
    std::chrono::milliseconds now{50'000};
    std::chrono::milliseconds startedAt{50'000};
    VantorTimerController *controller;
    std::unique_ptr<VantorTimerState> state;
    std::unique_ptr<QSignalSpy> reports;
    std::unique_ptr<QSignalSpy> ends;
};

} // namespace

class TestVantorTimer : public QObject {
    Q_OBJECT

private slots:
    void shouldUpdate_data() {
        QTest::addColumn<int>("interval");
        QTest::addColumn<QList<qint64>>("ticks");
        QTest::addColumn<QList<bool>>("flags"); // start report, report of onStartTimer, then one per tick

        // For interval 1000 the expected flags are: false for the start report, true for
        // onStartTimer, then 2999 false, 2000 false, 1999 true, 1500 false, 999 true, 998 false
        // and 0 true. With interval 0 every tick is flagged.
        QTest::newRow("one second") << 1000 << QList<qint64>{2999, 2000, 1999, 1500, 999, 998, 0}
                                    << QList<bool>{false, true,  false, false, true,
                                                   false, false, true,  false};
        QTest::newRow("exactly the interval away is no update")
            << 1000 << QList<qint64>{2000, 1999} << QList<bool>{false, true, false, true};
        QTest::newRow("interval 0: every tick")
            << 0 << QList<qint64>{2999, 2998, 1500} << QList<bool>{false, true, true, true, true};
    }
    void shouldUpdate() {
        QFETCH(int, interval);
        QFETCH(QList<qint64>, ticks);
        Fixture f(3000, interval);
        f.startNow();
        for (qint64 tick : ticks)
            f.tickAt(tick);

        QTEST(f.flags(), "flags");
        // Both opening reports carry the full 3000, and the last report carries the time of the
        // last tick.
        QCOMPARE(f.reports->at(0).at(0).toLongLong(), 3000);
        QCOMPARE(f.reports->at(1).at(0).toLongLong(), 3000);
        QCOMPARE(f.reports->last().at(0).toLongLong(), ticks.last());
    }

    void theCountDownEndsExactlyOnce() {
        Fixture f(3000, 1000);
        f.startNow();
        f.tickAt(10);
        QCOMPARE(f.ends->count(), 0);
        f.now += 5000ms; // well past the end: the time stops at 0
        // The clock overshoots the end by about 5 s, yet the time reported stops at 0.
        f.controller->stopwatch()->poll();
        f.now += 1000ms;
        f.controller->stopwatch()->poll();
        QCOMPARE(f.reports->last().at(0).toLongLong(), 0);
        // A further poll after the end adds no second `ended`, and the stopwatch no longer runs.
        QCOMPARE(f.ends->count(), 1);
        QVERIFY(!f.controller->stopwatch()->isRunning());
    }

    void nothingBeforeTheStartNorAfterTheEndOfItsState() {
        Fixture f(3000, 1000);
        f.tickAt(1000); // not started: the time stands
        // Before startNow, a tick leaves the time at 3000 and adds nothing to the single start
        // report.
        QCOMPARE(f.reports->count(), 1);
        QCOMPARE(f.controller->stopwatch()->currentTime(), 3000);

        f.startNow();
        QSignalSpy stopwatchEnds(f.controller->stopwatch(), &VantorStopwatch::ended);
        f.state.reset();
        f.tickAt(0); // the stopwatch runs on to its end; nothing reaches the control that has gone
        QCOMPARE(stopwatchEnds.count(), 1);
    }

    void disposeStopsTheStopwatch() {
        Fixture f(3000, 1000);
        f.startNow();
        f.controller->dispose();
        f.tickAt(0);
        f.controller->onStartTimer();
        // After dispose, neither a tick nor another onStartTimer adds a report or an `ended`.
        QCOMPARE(f.reports->count(), 2);
        QCOMPARE(f.ends->count(), 0);
    }
};

QTEST_MAIN(TestVantorTimer)
#include "tst_vantor_timer.moc"
