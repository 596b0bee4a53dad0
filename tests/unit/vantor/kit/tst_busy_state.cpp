/*
 * Checks that BusyState runs one coroutine action at a time, stays busy until it ends or throws,
 * logs failures, and copes with being deleted while an action waits. Gate provides an action that
 * waits on its released signal, so the test decides when and how each action ends.
 */
#include "debug_capture.h"
#include "vantor/kit/busy_state.h"

#include <QCoreApplication>
#include <QTest>

#include <QCoro/QCoroSignal>

#include <stdexcept>

using namespace Qt::StringLiterals;

// An action that runs until the test releases it.
class Gate : public QObject {
    Q_OBJECT

public:
    // Counts started actions, showing whether runTask dropped a call.
    int runs = 0;

    QCoro::Task<> action() {
        ++runs;
        // Suspends until released is emitted and takes its bool argument; true makes the action
        // throw.
        const bool fail = co_await qCoro(this, &Gate::released);
        if (fail)
            throw std::runtime_error("backend unreachable");
    }

    // The awaiting action resumes from the event loop.
    void release(bool fail) {
        emit released(fail);
        QCoreApplication::processEvents();
    }

signals:
    void released(bool fail);
};

class TestBusyState : public QObject {
    Q_OBJECT

private slots:
    void oneActionAtATimeAndBusyUntilItEnds_data() {
        QTest::addColumn<bool>("fail");
        QTest::newRow("succeeds") << false;
        QTest::newRow("fails") << true;
    }
    void oneActionAtATimeAndBusyUntilItEnds() {
        QFETCH(bool, fail);
        DebugCapture debug;
        Gate gate;
        BusyState state;
        const auto action = [&gate] { return gate.action(); };

        state.runTask(action);
        QVERIFY(state.busy());
        state.runTask(action); // dropped, not queued
        QCOMPARE(gate.runs, 1);

        gate.release(fail);
        QVERIFY(!state.busy());
        // A thrown action is logged once with its message; a successful one logs nothing.
        QCOMPARE(debug.count(u"Action failed: backend unreachable"_s), fail ? 1 : 0);

        state.runTask(action);
        QCOMPARE(gate.runs, 2);
        gate.release(false);
        QVERIFY(!state.busy());
    }

    void aButtonGoneBeforeTheEndIsLeftAlone() {
        Gate gate;
        // Heap-allocated so it can be deleted while its action still waits.
        auto *state = new BusyState;
        state->runTask([&gate] { return gate.action(); });
        delete state;
        gate.release(true); // ends without touching the deleted button
        QCOMPARE(gate.runs, 1);
    }
};

QTEST_GUILESS_MAIN(TestBusyState)
#include "tst_busy_state.moc"
