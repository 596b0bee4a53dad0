/*
 * Exercises GradesModel through the shared GradesFixture, which provides a store, a fake backend
 * with per-path faults, a network log, an event sink and a notice queue. Most tests attach a
 * QAbstractItemModelTester to the visible course list before giving the model the fixture's
 * context; every later row change is then checked for consistency. The tests then drive loads,
 * pulls, sorts, the eye toggle or navigation, with coroutines completed synchronously through run.
 * Outcomes are read back from the store, the rows shown via names, the requests sent, and the
 * notices and events the fixture collected.
 */
#include "grades_test_fixture.h"
#include "pages/grades/grades/grades_model.h"
#include "recording_server.h"
#include "vantor/nav/page_arguments.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

template <typename T> T run(QCoro::Task<T> task) {
    return QCoro::waitFor(std::move(task));
}

// A single stored course, so a successful load visibly replaces it and a failed one leaves the
// store equal to it.
const Json storedCourses = Json::array({course("Alt", 4.0)});
const QString updated = u"Noten aktualisiert!|#4c02fff4|4000"_s;
// reloading shows whenever the first request fails for any reason other than a 404: after a 500, a
// 401, no connection or an unreadable answer.
const QString reloading = u"Neu Laden...|#5cff5100|2000"_s;
// failed only follows a second request: it appears in the 500-then-500 and malformed rows, and
// never when the renewal itself fails.
const QString failed = u"Fehlgeschlagen!|#4cce035f|4000"_s;

// Reads the list as shown, after hiding and sorting, row by row through NameRole.
QStringList names(const GradesModel &model) {
    QStringList shown;
    const VisibleCoursesModel *rows = model.courses();
    for (int row = 0; row < rows->rowCount(); ++row)
        shown.append(rows->index(row, 0).data(CourseListModel::NameRole).toString());
    return shown;
}

// Reads the course names in stored order. A course without courseName gives an empty text. Sorting
// rewrites the store, so this is compared alongside names.
QStringList storedNames(const VTAppState &state) {
    QStringList stored;
    for (const Json &item : state.Grades())
        stored.append(QString::fromStdString(item.value("courseName", "")));
    return stored;
}

// A semester as a page argument carries it: the summary in info, with periodId 7 for openCourse to
// pass on, and a single course. isAverageEnough is the text True, not a boolean.
const char *semesterRecord = R"({"info":{"periodName":"HS 2025","periodId":7,"average":4.5,
    "plusPoints":1.0,"isAverageEnough":"True"},"data":[{"courseName":"Latein","info":{"average":5}}]})";

} // namespace

class TestGradesModel : public QObject {
    Q_OBJECT

private slots:
    // updateGrades as the page's first load runs it, the token renewal being the application's own.
    void updateOutcomes_data() {
        // backend holds space-separated switches that updateOutcomes turns into faults; requests
        // is the number of GET /api/grades the load sent.
        QTest::addColumn<QString>("backend");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("hasGradeAccess");
        QTest::addColumn<bool>("isLoading");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<int>("requests");
        // A load reports true both for stored grades and for a 404 denial; only 500s, no
        // connection and an unreadable answer report false.
        QTest::newRow("2xx") << "" << true << true << true << false << QStringList{updated} << 1;
        QTest::newRow("404") << "denied" << true << false << false << false << QStringList{} << 1;
        QTest::newRow("500, renewal fails")
            << "500 renewal-500" << false << false << true << true << QStringList{reloading} << 1;
        // An expired token: the first request is refused, the renewal works and the repeat
        // succeeds, hence two requests and both notices.
        QTest::newRow("401, renewal, 2xx")
            << "expired" << true << true << true << false << QStringList{reloading, updated} << 2;
        QTest::newRow("401, renewal, 404")
            << "expired denied" << true << false << false << false << QStringList{reloading} << 2;
        // The renewal works but the grades path stays at 500, so the request runs twice and the
        // failure notice follows the reloading one.
        QTest::newRow("500, renewal, 500")
            << "500" << false << false << true << true << QStringList{reloading, failed} << 2;
        QTest::newRow("no connection")
            << "offline" << false << false << true << true << QStringList{reloading} << 1;
        QTest::newRow("2xx not JSON, renewal, again")
            << "malformed" << false << false << true << true << QStringList{reloading, failed} << 2;
    }
    // Builds the backend from the row's switches before any model exists, and seeds one course so
    // that any store write can be seen.
    void updateOutcomes() {
        QFETCH(QString, backend);
        GradesFixture f;
        f.page.state.setGrades(storedCourses);
        // Each switch adds one fault, and switches combine, as in expired denied.
        const QStringList switches = backend.split(u' ', Qt::SkipEmptyParts);
        if (switches.contains(u"denied"_s))
            f.page.server.state().deniedAreas.insert(u"grades"_s);
        if (switches.contains(u"500"_s))
            f.page.fault(u"/api/grades"_s, Fault{.status = 500});
        if (switches.contains(u"malformed"_s))
            f.page.fault(u"/api/grades"_s, Fault{.malformed = true});
        if (switches.contains(u"renewal-500"_s))
            f.page.fault(u"/api/token/refresh"_s, Fault{.status = 500});
        // Expiring every token makes the first grades request come back unauthorised, which starts
        // the renewal.
        if (switches.contains(u"expired"_s))
            f.page.server.tokens().expireAll();
        // Loopback port 9 serves the no connection row: the single request fails, a renewal is
        // tried, and no failure notice follows.
        if (switches.contains(u"offline"_s))
            f.context.backend.baseUrl = u"http://127.0.0.1:9"_s;
        GradesModel model;
        // Every change the load makes to the visible rows is checked for model consistency, and
        // violations fail the test through QtTest.
        QAbstractItemModelTester tester(model.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setContext(f.context);
        model.setTokenRenewal(renewalOver(f.context));
        // Drops the busy-flag values recorded during setup, so the checks below see only the
        // load's own.
        f.refreshingSeen.clear();

        // An empty optional counts as false in the comparison below.
        const std::optional<bool> result = run(model.firstLoad());

        QTEST(result.value_or(false), "result");
        QFETCH(bool, stored);
        // stored is judged by the grades differing from storedCourses. A successful load brings
        // the server's list, with periodId 31 and more than five courses.
        QCOMPARE(f.page.state.Grades() != storedCourses, stored);
        if (stored) {
            QCOMPARE(f.page.state.GradeInfo().value("periodId", 0), 31);
            QVERIFY(model.courses()->rowCount() > 5);
        }
        QTEST(model.hasGradeAccess(), "hasGradeAccess");
        // After a failed load isLoading stays true, even though the store's busy flag ends false.
        QTEST(model.isLoading(), "isLoading");
        QTEST(f.drainNotices(), "notices");
        QFETCH(int, requests);
        // Every grades request carries the Bearer scheme, and the count shows whether the load
        // repeated after a renewal.
        QCOMPARE(f.page.network.sentTexts(u"/api/grades"_s),
                 QStringList(requests, u"GET /api/grades Bearer"_s));
        // Busy from the request's start to its end, whatever the outcome.
        QVERIFY(f.refreshingSeen.contains(true));
        QCOMPARE(f.refreshingSeen.constFirst(), true);
        QCOMPARE(f.refreshingSeen.constLast(), false);
        QVERIFY(!f.page.state.isRefreshingGrade());
    }

    // Each store step of the load tells the store's listeners once; the grades area only when a
    // grades field took a new value, and no other area at all.
    void storeStepsOfAFirstLoad_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("told");
        QTest::addColumn<int>("gradesTold");
        // Step names the load logs when it writes the app-wide store and the page's own state; the
        // filter below picks out exactly these.
        const QString app = u"fetchGrades_update_app_state"_s;
        const QString page = u"fetchGrades_update_page_state"_s;
        // busy on, stored, and the caller's own notification
        QTest::newRow("2xx") << "" << QStringList{app, app, page} << 3 << 2;
        // busy on, the failure's step, the denial, busy off, the caller's notification
        QTest::newRow("404") << "denied" << QStringList{app, app, page, app} << 4 << 2;
    }
    void storeStepsOfAFirstLoad() {
        QFETCH(QString, backend);
        GradesFixture f;
        if (backend == u"denied"_s)
            f.page.server.state().deniedAreas.insert(u"grades"_s);
        GradesModel model;
        QAbstractItemModelTester tester(model.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setContext(f.context);
        model.setTokenRenewal(renewalOver(f.context));
        f.page.state.update([] {}); // the fixture's sign-in
        // Clears the events of setup so the filter sees only the load's steps.
        f.page.sink.clear();
        // told counts every store notification and gradesTold only the grades area's. A 404 adds
        // one general notification (4 against 3) but no grades notification.
        QSignalSpy told(&f.page.state, &VTAppState::changed);
        QSignalSpy gradesTold(&f.page.state, &VTAppState::gradesChanged);
        int otherAreasTold = 0;
        // Any notification for one of these areas is counted and fails the test.
        for (auto area :
             {&VTAppState::absencesChanged, &VTAppState::newsChanged, &VTAppState::timetableChanged,
              &VTAppState::settingsChanged, &VTAppState::sessionChanged})
            connect(&f.page.state, area, this, [&otherAreasTold] { ++otherAreasTold; });

        // Both rows end in a true result, the 404 included.
        QVERIFY(run(model.firstLoad()).value_or(false));

        const QStringList steps = f.page.sink.events.filter(u"fetchGrades_update_"_s);
        QTEST(steps, "steps");
        QTEST(int(told.count()), "told");
        QTEST(int(gradesTold.count()), "gradesTold");
        QCOMPARE(otherAreasTold, 0);
    }

    // A page of another area storing its answer leaves the grades tab as it is.
    void otherAreasDoNotRebuildTheList() {
        GradesFixture f;
        GradesModel model;
        QAbstractItemModelTester tester(model.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setContext(f.context);
        f.page.state.update([] {}); // the fixture's sign-in
        // viewChanged marks a rebuild of the shown list.
        QSignalSpy rebuilt(&model, &GradesPageModel::viewChanged);
        // Fields of two other areas changed within one update cause no rebuild.
        f.page.state.update([&f] {
            f.page.state.setAbsences(Json::array({Json::object()}));
            f.page.state.setNews(Json::array({Json::object()}));
        });
        QCOMPARE(rebuilt.count(), 0);
        // One grades field changed within one update causes exactly one rebuild.
        f.page.state.update([&f] { f.page.state.setIsNoGradeInvisible(true); });
        QCOMPARE(rebuilt.count(), 1);
    }

    void parentalModeUsesTheCustomScheme() {
        GradesFixture f;
        // In parental mode the request carries the Custom scheme in place of Bearer. No token
        // renewal is set here, and the single request succeeds.
        f.page.state.setIsParentalMode(true);
        GradesModel model;
        QAbstractItemModelTester tester(model.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setContext(f.context);
        QVERIFY(run(model.updateGrades()));
        QCOMPARE(f.page.network.sentTexts(u"/api/grades"_s), QStringList{u"GET /api/grades Custom"_s});
    }

    // An answer without the course list and the summary is a failed load: the stored grades stay.
    void answerWithoutListOrSummaryStoresNothing_data() {
        QTest::addColumn<QByteArray>("body");
        // Each body lacks a usable course list, a usable summary object, or both; a bare array has
        // neither.
        QTest::newRow("no data") << QByteArray(R"({"info":{"periodName":"X"}})");
        QTest::newRow("no info") << QByteArray(R"({"data":[]})");
        QTest::newRow("info null") << QByteArray(R"({"data":[],"info":null})");
        QTest::newRow("data not a list") << QByteArray(R"({"data":{"a":1},"info":{}})");
        QTest::newRow("a list") << QByteArray("[]");
    }
    void answerWithoutListOrSummaryStoresNothing() {
        QFETCH(QByteArray, body);
        GradesFixture f;
        RecordingServer server;
        // The recording server answers with this status, type and body, so the model meets the
        // malformed answer without any fault switch.
        server.setAnswer({200, "application/json", body});
        f.context.backend.baseUrl = QString::fromLatin1(server.baseUrl());
        f.page.state.setGrades(storedCourses);
        const Json storedInfo = f.page.state.GradeInfo();
        GradesModel model;
        QAbstractItemModelTester tester(model.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setContext(f.context);
        // fetchGrades is called directly and returns false.
        QVERIFY(!run(model.fetchGrades()));
        QCOMPARE_JSON(f.page.state.Grades(), storedCourses);
        QCOMPARE_JSON(f.page.state.GradeInfo(), storedInfo);
        // A rejected answer adds no notice and leaves the busy flag off.
        QVERIFY(f.drainNotices().isEmpty());
        QVERIFY(!f.page.state.isRefreshingGrade());
    }

    // A pull while the first load waits: the first answer is dropped, the busy flag lasts until
    // the last request has ended.
    void overtakenLoadIsDropped() {
        GradesFixture f;
        GradesModel model;
        QAbstractItemModelTester tester(model.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setContext(f.context);
        // hold keeps the grades request open at the server until releaseHeld.
        f.page.fault(u"/api/grades"_s, Fault{.hold = true});
        bool olderDone = false;
        bool olderResult = true;
        // The coroutine starts when called and suspends at the held request; its result reaches
        // the test through the captured references.
        auto older = [&]() -> QCoro::Task<> {
            olderResult = co_await model.updateGrades();
            olderDone = true;
        };
        older();
        // Spins the event loop until the request has reached the server and is being held.
        QTRY_COMPARE(f.page.server.heldCount(), 1);
        // Clearing the faults lets the pull's own request through, while the first request stays
        // held.
        f.page.server.faults().clear();
        // The pull completes while the older request still waits. The busy flag stays on because a
        // request is still open.
        const std::optional<bool> pulled = run(model.pullAction(false));
        QCOMPARE(pulled, std::optional<bool>(true));
        QVERIFY(!olderDone);
        QVERIFY(f.page.state.isRefreshingGrade());
        // Once released, the older load finishes with false: its answer is dropped because a newer
        // load overtook it.
        f.page.server.releaseHeld();
        QTRY_VERIFY(olderDone);
        QVERIFY(!olderResult);
        QVERIFY(!f.page.state.isRefreshingGrade());
        QCOMPARE(f.refreshingSeen.constLast(), false);
        // Only the pull's notices appear, the load's success notice and the pull's own; the
        // dropped load adds none.
        QCOMPARE(f.drainNotices(), (QStringList{updated, u"Updated|#4c02fff4|4000"_s}));
        // The wide pull keeps its outcome, readable through wideListRefreshResult.
        QCOMPARE(model.wideListRefreshResult(), std::optional<bool>(true));
    }

    void pullNotices_data() {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<QString>("event");
        // A pull shows the load's notices and then one of its own. On success that is a further
        // notice; on failure it is one that differs from failed only by the missing exclamation
        // mark.
        QTest::newRow("wide, stored") << false << false << QStringList{updated, u"Updated|#4c02fff4|4000"_s}
                                      << u"GRADES_ListView_o6jyz26a_ON_PULL_TO_REFR"_s;
        QTest::newRow("compact, failed")
            << true << true << QStringList{reloading, u"Fehlgeschlagen|#4cce035f|4000"_s}
            << u"GRADES_ListView_ax0wn9jl_ON_PULL_TO_REFR"_s;
    }
    void pullNotices() {
        QFETCH(bool, compact);
        QFETCH(bool, fails);
        GradesFixture f;
        if (fails) {
            // 503 on both the grades path and the renewal path, so no repeat can succeed.
            f.page.fault(u"/api/grades"_s, Fault{.status = 503});
            f.page.fault(u"/api/token/refresh"_s, Fault{.status = 503});
        }
        GradesModel model;
        QAbstractItemModelTester tester(model.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setContext(f.context);
        model.setTokenRenewal(renewalOver(f.context));
        const std::optional<bool> result = run(model.pullAction(compact));
        QCOMPARE(result, std::optional<bool>(!fails));
        QTEST(f.drainNotices(), "notices");
        // Event index 1 is the pull's own tap event, which differs between compact and wide.
        QTEST(f.page.sink.events.value(1), "event");
        // The result is kept on the side that was pulled.
        QCOMPARE(compact ? model.compactListRefreshResult() : model.wideListRefreshResult(), result);
    }

    // Stored values of another kind (none after a failed answer, an old file) show as empty.
    void storedValuesOfAnotherKindShowEmpty_data() {
        QTest::addColumn<QString>("grades");
        QTest::addColumn<QString>("info");
        // Rows: null; an object in place of the list and a list in place of the summary; and plain
        // texts.
        QTest::newRow("none") << "null"
                              << "null";
        QTest::newRow("object and list") << R"({"courseName":"A"})"
                                         << "[1,2]";
        QTest::newRow("texts") << R"("Mathe")"
                               << R"("info")";
    }
    void storedValuesOfAnotherKindShowEmpty() {
        QFETCH(QString, grades);
        QFETCH(QString, info);
        GradesFixture f;
        f.page.state.setGrades(Json::parse(grades.toStdString()));
        f.page.state.setGradeInfo(Json::parse(info.toStdString()));
        GradesModel model;
        QAbstractItemModelTester tester(model.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setContext(f.context);
        // Non-array grades count as no courses. A summary that is not an object gives the text
        // null for its fields and the colour compared next.
        QVERIFY(model.coursesEmpty());
        QCOMPARE(model.courseCount(), u"0"_s);
        QCOMPARE(model.periodName(), u"null"_s);
        QCOMPARE(model.average(), u"null"_s);
        QCOMPARE(model.averageColor(), QColor::fromRgba(0xFFCE035F));
        // A sort of such a value writes nothing back: the store keeps exactly what was stored.
        model.sort(false);
        QCOMPARE_JSON(f.page.state.Grades(), Json::parse(grades.toStdString()));
    }

    void fourSortTapsReturnToNameOrder() {
        GradesFixture f;
        // Biologie has no average, and chemie starts with a lower-case letter; this matters
        // because names compare by character code.
        f.page.state.setGrades(Json::array({course("chemie", 4.5), course("Biologie", nullptr),
                                            course("Deutsch", 5.25), course("Englisch", 3.5)}));
        GradesModel model;
        QAbstractItemModelTester tester(model.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setContext(f.context);
        // The page opens in name order A to Z and shows the stored order.
        QCOMPARE(model.sortIcon(), u"\uf15d"_s);
        QCOMPARE(names(model), (QStringList{"chemie", "Biologie", "Deutsch", "Englisch"}));
        // Each tap moves to the next order, both in the store and in the view. First names Z to A,
        // with chemie first because lower-case codes follow capitals. Then average high to low
        // (5.25, 4.5, 3.5, then no average). Then average low to high, with no average first.
        // Last, names A to Z, with chemie at the end.
        const QList<QPair<QString, QStringList>> steps{
            {u"\uf15e"_s, {"chemie", "Englisch", "Deutsch", "Biologie"}},
            {u"\uf162"_s, {"Deutsch", "chemie", "Englisch", "Biologie"}},
            {u"\uf163"_s, {"Biologie", "Englisch", "chemie", "Deutsch"}},
            {u"\uf15d"_s, {"Biologie", "Deutsch", "Englisch", "chemie"}},
        };
        for (const auto &[icon, order] : steps) {
            model.sort(false);
            QCOMPARE(model.sortIcon(), icon);
            QCOMPARE(storedNames(f.page.state), order);
            QCOMPARE(names(model), order);
        }
        // Only the last tap's events are compared: the tap, then the page-state write, then the
        // store write.
        QCOMPARE(f.page.sink.events.mid(f.page.sink.events.size() - 3),
                 (QStringList{u"GRADES_PAGE_Row_kan0bi42_ON_TAP"_s, u"Row_update_page_state"_s,
                              u"Row_update_app_state"_s}));
    }

    void eyeHidesCoursesWithoutAverage() {
        GradesFixture f;
        // A has no average and is flagged isNoCourseAvg; B has 4.0.
        f.page.state.setGrades(
            Json::array({course("A", nullptr, {{"isNoCourseAvg", true}}), course("B", 4.0)}));
        GradesModel model;
        QAbstractItemModelTester tester(model.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setContext(f.context);
        QCOMPARE(model.eyeIcon(), u"\uf06e"_s);
        // Each call flips the hiding, and the argument only selects which tap event is logged. The
        // two calls here and the one in pageBeneathFollowsTheControls show this.
        model.toggleHiding(true);
        QCOMPARE(model.eyeIcon(), u"\uf070"_s);
        QCOMPARE(names(model), QStringList{u"B"_s});
        // The hidden state also shows up in storedState, not only in the model.
        QCOMPARE(f.page.storedState().value("isNoGradeInvisible", false), true);
        QCOMPARE(f.page.sink.events.mid(f.page.sink.events.size() - 2),
                 (QStringList{u"GRADES_PAGE_Icon_shck4dls_ON_TAP"_s, u"Icon_update_app_state"_s}));
        model.toggleHiding(false);
        QCOMPARE(names(model), (QStringList{u"A"_s, u"B"_s}));
        QCOMPARE(f.page.sink.events.constLast(), u"Icon_update_app_state"_s);
        QCOMPARE(f.page.sink.events.value(f.page.sink.events.size() - 2),
                 u"GRADES_PAGE_Icon_mvisgmt9_ON_TAP"_s);
    }

    // A grades page beneath another (the current semester opened from the semester list) shows
    // what the top page's eye or sort stored.
    void pageBeneathFollowsTheControls_data() {
        QTest::addColumn<bool>("eye"); // else the sort
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("eye hides courses without average") << true << QStringList{u"B"_s};
        // One sort tap from the opening order goes to names Z to A, giving B then A.
        QTest::newRow("sort by name, Z to A") << false << QStringList{u"B"_s, u"A"_s};
    }

    void pageBeneathFollowsTheControls() {
        QFETCH(bool, eye);
        QFETCH(QStringList, shown);
        GradesFixture f;
        f.page.state.setGrades(
            Json::array({course("A", nullptr, {{"isNoCourseAvg", true}}), course("B", 4.0)}));
        // Both models share one context and store. Only top is driven; beneath follows through the
        // store.
        GradesModel beneath;
        beneath.setContext(f.context);
        GradesModel top;
        top.setContext(f.context);
        if (eye)
            top.toggleHiding(false);
        else
            top.sort(false);
        QCOMPARE(names(top), shown);
        QCOMPARE(names(beneath), shown);
    }

    void layoutRule_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("compact");
        // The rows pin both bounds. 999 x 499 is compact, but raising the height to 500 or the
        // width to 1000 gives the wide layout, as does a tall narrow 400 x 800.
        QTest::newRow("1000 x 400") << 1000 << 400 << false;
        QTest::newRow("999 x 499") << 999 << 499 << true;
        QTest::newRow("999 x 500") << 999 << 500 << false;
        QTest::newRow("400 x 800") << 400 << 800 << false;
        QTest::newRow("1280 x 800") << 1280 << 800 << false;
    }
    void layoutRule() {
        QFETCH(int, width);
        QFETCH(int, height);
        QTEST(GradesModel::isCompactLayout(width, height), "compact");
    }

    void semesterModeShowsTheSemester() {
        GradesFixture f;
        PageArguments arguments(u"GradesWidget"_s, QUrl(),
                                Json{{"isSemester", true}, {"semesterCourses", Json::parse(semesterRecord)}});
        GradesModel model;
        QAbstractItemModelTester tester(model.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setPageArguments(&arguments);
        model.setContext(f.context);
        QVERIFY(model.isSemester());
        QCOMPARE(model.periodName(), u"HS 2025"_s);
        QCOMPARE(model.average(), u"4.5"_s);
        QCOMPARE(model.averageColor(), QColor::fromRgba(0xFF02FFF4));
        QCOMPARE(model.plusPointsColor(), QColor::fromRgba(0xFFCE035F));
        // In semester mode the course count shows -- in place of a number.
        QCOMPARE(model.courseCount(), u"--"_s);
        QCOMPARE(names(model), QStringList{u"Latein"_s});
        // Semester mode hides both semester controls.
        QVERIFY(!model.showSemesterList());
        QVERIFY(!model.showSemesterSettings());
        // firstLoad does nothing in semester mode: it gives no result and sends no request.
        QCOMPARE(run(model.firstLoad()), std::nullopt);
        QVERIFY(f.page.network.sentTexts(u"/api/grades"_s).isEmpty());

        // Opening a course navigates with the record's periodId 7 and keeps semester mode.
        model.openCourse(0);
        QCOMPARE(f.page.router.location().section(u'?', 0, 0), u"/exams2"_s);
        QCOMPARE(f.page.pageArguments().value("periodId", 0), 7);
        QCOMPARE(f.page.pageArguments().value("isSemester", false), true);

        // A sort reorders the stored current list only; a pull reloads the current grades.
        const Json before = f.page.state.Grades();
        model.sort(false);
        QCOMPARE(names(model), QStringList{u"Latein"_s});
        // The page still shows HS 2025 and Latein, yet the stored grades were replaced by the
        // pull.
        QCOMPARE(run(model.pullAction(false)), std::optional<bool>(true));
        QCOMPARE(model.periodName(), u"HS 2025"_s);
        QCOMPARE(names(model), QStringList{u"Latein"_s});
        QVERIFY(f.page.state.Grades() != before);
    }

    void semesterCoursesAloneShowTheCurrentGrades() {
        GradesFixture f;
        PageArguments arguments(u"GradesWidget"_s, QUrl(),
                                Json{{"semesterCourses", Json::parse(semesterRecord)}});
        GradesModel model;
        QAbstractItemModelTester tester(model.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setPageArguments(&arguments);
        model.setContext(f.context);
        QVERIFY(!model.isSemester());
        QCOMPARE(model.periodName(), figureTextOfStored(f));
    }

    void semesterControls_data() {
        QTest::addColumn<bool>("parental");
        QTest::addColumn<QString>("semesters");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("settings");
        const QString current =
            uR"([{"info":{"name":"A","isCurrent":"True"}},{"info":{"name":"B","isCurrent":true}}])"_s;
        QTest::newRow("student, current semester") << false << current << true << true;
        QTest::newRow("student, none current")
            << false << uR"([{"info":{"isCurrent":"True"}}])"_s << true << false;
        // A null semester list still shows the list control.
        QTest::newRow("student, no list") << false << u"null"_s << true << false;
        // A parent sees neither control.
        QTest::newRow("parent") << true << current << false << false;
    }
    void semesterControls() {
        QFETCH(bool, parental);
        QFETCH(QString, semesters);
        GradesFixture f;
        f.page.state.setIsParentalMode(parental);
        f.page.state.setSemester(Json::parse(semesters.toStdString()));
        GradesModel model;
        QAbstractItemModelTester tester(model.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setContext(f.context);
        QTEST(model.showSemesterList(), "list");
        QTEST(model.showSemesterSettings(), "settings");
        // Called in every row; when the settings control is hidden, no event with its tap id may
        // be logged.
        model.openSemesterSettings();
        QFETCH(bool, settings);
        if (settings) {
            QCOMPARE(f.page.router.location().section(u'?', 0, 0), u"/editSemester"_s);
            QCOMPARE(writeJson(f.page.pageArguments()),
                     R"({"semester":{"info":{"name":"B","isCurrent":true}}})");
        } else {
            QVERIFY(f.page.sink.events.filter(u"wp93j3do"_s).isEmpty());
        }
    }

    void semesterListControlPushesItsRoute() {
        GradesFixture f;
        GradesModel model;
        QAbstractItemModelTester tester(model.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setContext(f.context);
        // The route is pushed without a query, so the location is compared whole.
        model.openSemesters(true);
        QCOMPARE(f.page.router.location(), u"/semesterNew"_s);
        QCOMPARE(f.page.sink.events.mid(f.page.sink.events.size() - 2),
                 (QStringList{u"GRADES_PAGE_Icon_bhpcr594_ON_TAP"_s, u"Icon_navigate_to"_s}));
    }

private:
    // Reads the stored summary's period name, falling back to the text null, as the model shows
    // for a missing one.
    static QString figureTextOfStored(GradesFixture &f) {
        return QString::fromStdString(f.page.state.GradeInfo().value("periodName", "null"));
    }
};

QTEST_GUILESS_MAIN(TestGradesModel)
#include "tst_grades_model.moc"
