/*
 * Checks VTRouter, a list model of the page stack built from appRoutes() and driven by an
 * AppStateNotifier. Each test attaches a QAbstractItemModelTester, so every row change the router
 * makes is checked for model consistency. Rows expose the page's arguments, whether a later row
 * covers them, a shell tab and an entry id. The tests cover the start route following sign-in,
 * push, pop and go, dialogs and bottom sheets whose tasks give a result, unknown route names, and
 * which debug lines carry route values.
 */
#include "auth/app_state_notifier.h"
#include "custom_code/navigation/route_resolution.h"
#include "debug_capture.h"
#include "vantor/nav/vt_router.h"

#include <QAbstractItemModelTester>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestVTRouter : public QObject {
    Q_OBJECT

    static QString pageAt(const VTRouter &router, int row) {
        // The cast result is used unchecked, so the row must hold a PageArguments object in
        // PageRole.
        return qobject_cast<PageArguments *>(
                   router.data(router.index(row), VTRouter::PageRole).value<QObject *>())
            ->pageName();
    }
    // CoveredRole is true for a row with another page above it.
    static bool coveredAt(const VTRouter &router, int row) {
        return router.data(router.index(row), VTRouter::CoveredRole).toBool();
    }

private slots:
    void startsOnTheStartRoute() {
        AppStateNotifier notifier;
        VTRouter router(&notifier, appRoutes(), {});
        QAbstractItemModelTester tester(&router, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(router.rowCount(), 1);
        QCOMPARE(router.location(), u"/"_s);
        QVERIFY(!router.canPop());
    }

    void signInRefreshesTheStartRoute() {
        AppStateNotifier notifier;
        VTRouter router(&notifier, appRoutes(), {});
        QAbstractItemModelTester tester(&router, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Before sign-in the start route shows the login page; a signed-in update replaces that
        // row's page in place.
        QCOMPARE(pageAt(router, 0), u"LoginWidget"_s);
        notifier.update({true, u"uid"_s, u"a@b.ch"_s});
        QCOMPARE(pageAt(router, 0), u"HomePageWidget"_s);
        QCOMPARE(router.data(router.index(0), VTRouter::ShellTabRole).toString(), u"HomePage"_s);
    }

    void pushPopAndSafePop() {
        AppStateNotifier notifier;
        VTRouter router(&notifier, appRoutes(), {});
        QAbstractItemModelTester tester(&router, QAbstractItemModelTester::FailureReportingMode::QtTest);
        router.pushNamed(u"News"_s);
        QVERIFY(router.canPop());
        QCOMPARE(router.location(), u"/news"_s);
        // Pushing marks the row beneath as covered, and popping clears the mark again.
        QVERIFY(coveredAt(router, 0));
        router.pop();
        QCOMPARE(router.location(), u"/"_s);
        QVERIFY(!coveredAt(router, 0));

        // goNamed leaves News as the only page, yet the test expects safePop to end on the start
        // route at "/" with one row.
        router.goNamed(u"News"_s);
        router.safePop();
        QCOMPARE(router.rowCount(), 1);
        QCOMPARE(router.location(), u"/"_s);
    }

    void dialogStaysBeneathAPushedPageAndGivesItsResult() {
        AppStateNotifier notifier;
        VTRouter router(&notifier, appRoutes(), {});
        QAbstractItemModelTester tester(&router, QAbstractItemModelTester::FailureReportingMode::QtTest);
        std::optional<QVariant> result;
        // The dialog becomes a row of its own above the page, and the returned task gives the
        // dialog's result.
        auto task = router.showDialog(QUrl(u"qrc:/Dialog.qml"_s));
        // The continuation writes result by reference, so both task and done must stay alive until
        // the end of the test.
        auto done = task.then([&](const QVariant &value) { result = value; });
        QCOMPARE(router.rowCount(), 2);
        // The id is kept so that the dialog can be closed even after another page has been pushed
        // above it.
        const int dialogId = router.data(router.index(1), VTRouter::EntryIdRole).toInt();

        router.pushNamed(u"Grades"_s, {{u"isSemester"_s, u"true"_s}});
        QCOMPARE(router.rowCount(), 3);
        QVERIFY(coveredAt(router, 1));
        router.pop();
        QVERIFY(!coveredAt(router, 1));
        // Popping the page above the dialog must not complete the dialog's task.
        QVERIFY(!result);

        // Closing by id removes only the dialog's row and hands "Done" to its task; QTRY waits
        // because the continuation runs later from the event loop.
        router.closeEntry(dialogId, u"Done"_s);
        QCOMPARE(router.rowCount(), 1);
        QTRY_COMPARE(result, QVariant(u"Done"_s));
    }

    void goRemovesOpenDialogs() {
        AppStateNotifier notifier;
        VTRouter router(&notifier, appRoutes(), {});
        QAbstractItemModelTester tester(&router, QAbstractItemModelTester::FailureReportingMode::QtTest);
        std::optional<QVariant> result;
        auto task = router.showBottomSheet(QUrl(u"qrc:/Sheet.qml"_s));
        auto done = task.then([&](const QVariant &value) { result = value; });
        // go clears the stack, bottom sheet included, and the sheet's task completes with an
        // invalid QVariant.
        router.goNamed(u"Login"_s);
        QCOMPARE(router.rowCount(), 1);
        QCOMPARE(pageAt(router, 0), u"LoginWidget"_s);
        QTRY_VERIFY(result);
        QVERIFY(!result->isValid());
    }

    void unknownRouteNamesChangeNothing() {
        AppStateNotifier notifier;
        VTRouter router(&notifier, appRoutes(), {});
        QAbstractItemModelTester tester(&router, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A path-like text and an unknown name are both refused without touching the stack or the
        // location.
        router.pushNamed(u"/etc/passwd"_s);
        router.goNamed(u"Nope"_s);
        QCOMPARE(router.rowCount(), 1);
        QCOMPARE(router.location(), u"/"_s);
    }

    // Route values carry school records (an exam's grade and notes): the lines name the page only,
    // unless the values' own category is switched on.
    void routeLinesLeaveTheValuesOut_data() {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("valuesShown");
        QTest::newRow("no rules") << QString() << false;
        QTest::newRow("route lines switched on") << u"tafelo.router.debug=true"_s << false;
        QTest::newRow("values switched on") << u"tafelo.router.values.debug=true"_s << true;
    }
    void routeLinesLeaveTheValuesOut() {
        QFETCH(QString, rules);
        QFETCH(bool, valuesShown);
        QLoggingCategory::setFilterRules(rules);
        // The guard resets the filter rules even when a failed check leaves the slot early, so
        // later tests log normally.
        const auto resetRules = qScopeGuard([] { QLoggingCategory::setFilterRules({}); });
        DebugCapture capture;
        AppStateNotifier notifier;
        VTRouter router(&notifier, appRoutes(), {});
        QAbstractItemModelTester tester(&router, QAbstractItemModelTester::FailureReportingMode::QtTest);
        notifier.update({true, u"uid"_s, u"a@b.ch"_s});
        notifier.stopShowingSplashImage();
        // The grade value 5.5 and the note Kapitel are the texts that must stay out of the lines
        // unless values are switched on.
        const QString exam = u"{\"title\":\"Vortrag\",\"value\":\"5.5\",\"notes\":\"Kapitel\"}"_s;
        router.pushNamed(u"ViewExam"_s, {{u"grade"_s, exam}});
        router.goNamed(u"EditExam"_s, {{u"grade"_s, exam}});
        // A location matching no route must still log its path, though not its query value
        // Kapitel.
        router.go(u"/nowhere?notes=Kapitel"_s);
        notifier.update({false, {}, {}});

        const QStringList lines = capture.messages();
        // Each pattern is anchored at the line start, so a route event's line must begin with its
        // verb and path.
        for (const QString &line : {u"^push \"/viewExam"_s, u"^go \"/editExam"_s,
                                    u"^no route for \"/nowhere"_s, u"^showing \"\\w+\" at \"/nowhere"_s})
            QVERIFY2(!lines.filter(QRegularExpression(line)).isEmpty(), qPrintable(line));
        // Kapitel appears both in the exam notes and in the query, so either one leaking would
        // show here.
        QCOMPARE(lines.filter(u"Kapitel"_s).size() > 0, valuesShown);
        QCOMPARE(lines.filter(u"5.5"_s).size() > 0, valuesShown);
    }
};

QTEST_GUILESS_MAIN(TestVTRouter)
#include "tst_vt_router.moc"
