/*
 * Tests FutureRequestManager: performRequest runs a request under a key, or under defaultKey()
 * when none is given. Callers under the same key share one pending run. A result is kept only if
 * the success predicate accepts it, and at most ten keys are kept. Backend supplies requests that
 * wait for release.changed or finish at once, and it counts their starts so each test can see
 * whether a request actually ran. Every result is awaited with QCoro::waitFor.
 */
#include "vantor/request_manager.h"

#include <QCoro/QCoroSignal>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A status code as the result; 2xx is a success worth keeping.
using Manager = FutureRequestManager<int>;
// The manager's success predicate: only statuses 200 to 299 are kept.
bool succeeded(const int &status) {
    return status >= 200 && status <= 299;
}

// Requests that stay pending until released, counting how often they were started.
struct Backend {
    // Emitting changed resumes every answering request that is waiting on it.
    ChangeNotifier release;
    int started = 0;
    // The count rises when the request starts, before it waits; the lambda captures this, so the
    // Backend must outlive its requests.
    Manager::Request answering(int status) {
        return [this, status]() -> QCoro::Task<int> {
            ++started;
            co_await qCoro(&release, &ChangeNotifier::changed);
            co_return status;
        };
    }
    Manager::Request immediate(int status) {
        return [this, status]() -> QCoro::Task<int> {
            ++started;
            co_return status;
        };
    }
};

} // namespace

class TestRequestManager : public QObject {
    Q_OBJECT

private slots:
    void pendingRequestIsShared() {
        Backend backend;
        Manager manager(succeeded);
        auto first = manager.performRequest(backend.answering(200));
        // This request never runs: it shares the pending first one, so its own 500 is never
        // produced.
        auto second = manager.performRequest(backend.answering(500));
        QCOMPARE(backend.started, 1);
        emit backend.release.changed();
        QCOMPARE(QCoro::waitFor(first), 200);
        QCOMPARE(QCoro::waitFor(second), 200);
        // The kept 200 answers, so immediate(500) is not started.
        QCOMPARE(QCoro::waitFor(manager.performRequest(backend.immediate(500))), 200);
        QCOMPARE(backend.started, 1);
        // Calls without a key all land on defaultKey().
        QCOMPARE(manager.keys(), QStringList{Manager::defaultKey()});
    }

    void failedResultIsSharedWhilePendingButNotKept_data() {
        QTest::addColumn<int>("status");
        // Every status here falls outside 200 to 299.
        QTest::newRow("no answer") << -1;
        QTest::newRow("server error") << 500;
        QTest::newRow("not found") << 404;
    }
    void failedResultIsSharedWhilePendingButNotKept() {
        QFETCH(int, status);
        Backend backend;
        Manager manager(succeeded);
        auto first = manager.performRequest(backend.answering(status));
        auto waiting = manager.performRequest(backend.answering(200));
        emit backend.release.changed();
        QCOMPARE(QCoro::waitFor(first), status);
        // The waiting caller receives the failure too; its own 200 is never produced.
        QCOMPARE(QCoro::waitFor(waiting), status);
        // A failed result leaves no key behind.
        QVERIFY(manager.keys().isEmpty());

        QCOMPARE(QCoro::waitFor(manager.performRequest(backend.immediate(200))), 200);
        // The next call runs again: two starts, the failed one and this one.
        QCOMPARE(backend.started, 2);
    }

    void eleventhKeyDropsTheFirst() {
        Backend backend;
        Manager manager(succeeded);
        QStringList keys;
        for (int i = 0; i < 10; ++i) {
            keys.append(u"k%1"_s.arg(i));
            // Ten distinct keys, k0 to k9, each started once.
            QCoro::waitFor(manager.performRequest(keys.last(), backend.immediate(200)));
        }
        // A cached key is not started again and does not change the order, so keys() keeps
        // insertion order.
        QCoro::waitFor(manager.performRequest(u"k3"_s, backend.immediate(200)));
        QCOMPARE(manager.keys(), keys); // a cached key drops nothing
        QCOMPARE(backend.started, 10);

        // An eleventh key drops the oldest key, k0.
        QCoro::waitFor(manager.performRequest(u"k10"_s, backend.immediate(200)));
        keys.removeFirst();
        keys.append(u"k10"_s);
        QCOMPARE(manager.keys(), keys);
        QCoro::waitFor(manager.performRequest(u"k0"_s, backend.immediate(201)));
        // k0 was dropped and so runs again: 10 starts, plus k10, plus k0, gives 12.
        QCOMPARE(backend.started, 12);
    }

    void everyCallerGetsTheWholeResult() {
        // A result that a move would empty: each caller must get its own copy.
        FutureRequestManager<QString> manager([](const QString &) { return true; });
        ChangeNotifier release;
        auto request = [&]() -> QCoro::Task<QString> {
            co_await qCoro(&release, &ChangeNotifier::changed);
            co_return u"menu"_s;
        };
        auto first = manager.performRequest(request);
        auto second = manager.performRequest(request);
        emit release.changed();
        QCOMPARE(QCoro::waitFor(first), u"menu"_s);
        QCOMPARE(QCoro::waitFor(second), u"menu"_s);
        // A third call gets the kept result without waiting on release.
        QCOMPARE(QCoro::waitFor(manager.performRequest(request)), u"menu"_s);
    }

    void resultOutlivesTheManager() {
        Backend backend;
        auto manager = std::make_unique<Manager>(succeeded);
        auto pending = manager->performRequest(backend.answering(200));
        // The manager is destroyed while the request is still pending.
        manager.reset();
        emit backend.release.changed();
        // The task already handed out still completes with its 200.
        QCOMPARE(QCoro::waitFor(pending), 200);
    }
};

QTEST_GUILESS_MAIN(TestRequestManager)
#include "tst_request_manager.moc"
