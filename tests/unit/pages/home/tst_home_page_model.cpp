/*
 * Tests the home page model against a local development backend or a recording HTTP server. Time
 * is fixed by the fixture's clock and the process time zone is set to Zurich. Loads are driven
 * through the model's coroutine actions and awaited with run. The tests check what reaches the
 * store, the notices, the requests sent and how many token renewals ran. Backend faults and access
 * switches are set through the fixture's control calls, and per-test renewal hooks may clear
 * faults or change the answer. Further cases cover the current-lesson tick, day models, update and
 * rating dialogs, foreground polling, tabs, the landscape table and the tour.
 */
#include "home_page/home_page_rows.h"
#include "home_page/startup_decisions.h"
#include "home_test_fixture.h"
#include "recording_server.h"
#include "vantor/random_integer.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {

// Wednesday 16 December 2026, during the third lesson (09:40 to 10:25).
const QDateTime wednesday(QDate(2026, 12, 16), QTime(10, 0));

// A stored week unlike any backend answer, so a changed TimetableResponse proves that a load wrote
// to the store.
const Json storedBefore = Json::parse(R"({"Monday":[[{"title":"alt"}]]})");

// Blocks on the task with QCoro::waitFor, which runs an event loop until the coroutine completes,
// so timers and network replies still progress.
template <typename T> T run(QCoro::Task<T> task) {
    return QCoro::waitFor(std::move(task));
}

// A timetable answer with one lesson on Monday.
QByteArray answerBody(int activeIndex = 3) {
    // Five day dates and a whole-number activeIndex: the shape the loader accepts, with one Monday
    // lesson.
    return QByteArray::fromStdString(writeJson(Json{
        {"data", {{"Monday", Json::array({Json{{"title", "A"}, {"isSameTimeAsAbove", false}}})}}},
        {"dataLandscape", Json::array()},
        {"info", {{"dayDates", Json::array({"a", "b", "c", "d", "e"})}, {"activeIndex", activeIndex}}}}));
}

// One week load over a stored week, answered with body; whether it stored the answer.
bool loadAnswer(HomeFixture &f, const QByteArray &body) {
    // The recorder stands in for the backend: pointing baseUrl at it and setting the context again
    // makes the model send its requests there.
    RecordingServer recorder;
    recorder.setAnswer({200, "application/json", body});
    f.context.backend.baseUrl = QString::fromLatin1(recorder.baseUrl());
    f.model->setContext(f.context);
    f.state->setTimetableResponse(storedBefore);
    return run(f.model->fetchSaveTimetable());
}

// Returns the flag of the first lesson in the day whose lessonStart matches, or false when none
// matches; the day key must exist because it is read with at().
bool isCurrent(const Json &week, const char *day, const char *start) {
    for (const Json &group : week.at(day))
        for (const Json &lesson : group)
            if (lesson.value("lessonStart", "") == start)
                return lesson.value("isCurrentLesson", false);
    return false;
}

} // namespace

class TestHomePageModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void loadOutcomes_data();
    void loadOutcomes();
    void accessDeniedStaysForThePage();
    void queryText_data();
    void queryText();
    void repeatAfterRenewalAsksForTheSameDate();
    void answerWithoutTheExpectedShapeKeepsTheWeek_data();
    void answerWithoutTheExpectedShapeKeepsTheWeek();
    void answerBesideTheExpectedShapeIsStored_data();
    void answerBesideTheExpectedShapeIsStored();
    void olderAnswerIsDropped();
    void weekLoadMarksTheCurrentLesson();
    void tickTellsOnlyTheRowsThatChanged();
    void tickShowsAWeekStoredQuietly();
    void updateDialogs_data();
    void updateDialogs();
    void updateCheckAnswerOpensItsDialog();
    void ratingDraw_data();
    void ratingDraw();
    void foregroundPoll_data();
    void foregroundPoll();
    void timersTickAndStopWithThePage();
    void firstLoadAndPassedCounters();
    void dayTabsAndDateLabel_data();
    void dayTabsAndDateLabel();
    void tableShowsEveryRow_data();
    void tableShowsEveryRow();
    void followsNewRouteValues();
    void tourSkipAndFinish();
};

void TestHomePageModel::initTestCase() {
    // The zone is set before any test, so local times such as lesson hours and picked midnights
    // convert the same on every machine; tzset makes the C library read TZ again.
    qputenv("TZ", "Europe/Zurich");
    tzset();
}

void TestHomePageModel::loadOutcomes_data() {
    QTest::addColumn<QByteArray>("fault"); // empty: none
    QTest::addColumn<bool>("renewalSucceeds");
    QTest::addColumn<bool>("renewalMends"); // the renewal clears the fault
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("hasTimetable");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("renewals");

    const QString updated = u"Stundenplan aktualisiert!"_s;
    // A plain success: stored, the update notice shown, tab 2 (Wednesday, the fixed clock's day)
    // and no renewal.
    QTest::newRow("200 stores") << QByteArray() << false << false << true << QStringList{updated} << true
                                << true << 2 << 0;
    // Denied access counts as a finished load: the result is true, yet nothing is stored, no
    // notice appears, there is no timetable and no renewal runs.
    QTest::newRow("404 denies") << QByteArray("denied") << false << false << true << QStringList{} << false
                                << false << 0 << 0;
    // A server error leads to one renewal; when the renewal fails, nothing more happens, not even
    // a notice, and the old stored week keeps hasTimetable true.
    QTest::newRow("500, renewal fails") << QByteArray(R"({"status":500})") << false << false << false
                                        << QStringList{} << false << true << 0 << 1;
    // A successful renewal repeats the load once; a second 500 ends with the failure notice and no
    // further renewal.
    QTest::newRow("500, renewal, 500") << QByteArray(R"({"status":500})") << true << false << false
                                       << QStringList{u"Fehlgeschlagen!"_s} << false << true << 0 << 1;
    // The renewal clears the backend faults, so the repeated request succeeds and stores the week.
    QTest::newRow("500, renewal, 200") << QByteArray(R"({"status":500})") << true << true << true
                                       << QStringList{updated} << true << true << 2 << 1;
    // A dropped connection is handled like a 500.
    QTest::newRow("dropped connection, renewal fails") << QByteArray(R"({"drop":true})") << false << false
                                                       << false << QStringList{} << false << true << 0 << 1;
    // A success status with a body that is not JSON also counts as a failure that renews and
    // repeats.
    QTest::newRow("200 not JSON, renewal, again")
        << QByteArray(R"({"malformed":true})") << true << false << false << QStringList{u"Fehlgeschlagen!"_s}
        << false << true << 0 << 1;
}

void TestHomePageModel::loadOutcomes() {
    QFETCH(QByteArray, fault);
    QFETCH(bool, renewalSucceeds);
    QFETCH(bool, renewalMends);

    HomeFixture f(wednesday);
    f.state->setTimetableResponse(storedBefore);
    // The "denied" marker selects an access switch; any other non-empty fault is JSON that gets
    // the timetable path added.
    if (fault == "denied") {
        f.control("access", {{"area", "timetable"}, {"denied", true}});
    } else if (!fault.isEmpty()) {
        Json description = Json::parse(fault.toStdString());
        description["path"] = "/api/timetable";
        f.control("fault", description);
    }
    // Replaces the fixture's hook with one that follows the row's renewal columns while still
    // counting calls.
    f.model->hooks().refreshToken = [&]() -> QCoro::Task<bool> {
        ++f.refreshCalls;
        if (renewalMends)
            f.server->faults().clear();
        co_return renewalSucceeds;
    };

    const bool loaded = run(f.model->refreshAction());

    QFETCH(bool, result);
    QCOMPARE(loaded, result);
    QTEST(f.notices, "notices");
    QFETCH(bool, stored);
    // Compared against the stored week, so any write at all counts as stored.
    QCOMPARE(f.state->TimetableResponse() != storedBefore, stored);
    if (stored) {
        // The first date must be the Monday of the fixed clock's week, which shows that the answer
        // for the current week was stored.
        QCOMPARE(f.state->timetableDates().first(), u"14.12.2026"_s);
        QVERIFY(!f.state->TimetableLandscape().empty());
    }
    QTEST(f.model->hasTimetable(), "hasTimetable");
    QTEST(f.model->tabBarCurrentIndex(), "tab");
    QTEST(f.refreshCalls, "renewals");
}

void TestHomePageModel::accessDeniedStaysForThePage() {
    HomeFixture f(wednesday);
    f.control("access", {{"area", "timetable"}, {"denied", true}});
    QVERIFY(run(f.model->fetchSaveTimetable()));
    f.control("access", {{"area", "timetable"}, {"denied", false}});
    // The second load succeeds and posts the only notice, yet hasTimetable stays false: a denial
    // seen once stays with this model.
    QVERIFY(run(f.model->fetchSaveTimetable()));
    QVERIFY(!f.model->hasTimetable());
    QCOMPARE(f.notices, QStringList{u"Stundenplan aktualisiert!"_s});
}

void TestHomePageModel::queryText_data() {
    QTest::addColumn<int>("forwardSteps");
    QTest::addColumn<int>("backSteps");
    QTest::addColumn<QDateTime>("picked"); // invalid: the week variant
    QTest::addColumn<bool>("parental");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("authorization");

    // With no steps the query carries both counts as zero.
    QTest::newRow("fresh week") << 0 << 0 << QDateTime() << false
                                << QByteArray("/api/timetable?forward=0&backward=0&version=1.1.9&timestamp=1")
                                << QByteArray("Bearer tok");
    QTest::newRow("two weeks forward")
        << 2 << 0 << QDateTime() << false
        << QByteArray("/api/timetable?forward=2&backward=0&version=1.1.9&timestamp=1")
        << QByteArray("Bearer tok");
    // Steps forward and back are counted separately rather than netted, and parental mode switches
    // the Authorization scheme from Bearer to Custom.
    QTest::newRow("forward then back")
        << 1 << 1 << QDateTime() << true
        << QByteArray("/api/timetable?forward=1&backward=1&version=1.1.9&timestamp=1")
        << QByteArray("Custom tok");
    // Local midnight of 16 December 2024 in Zurich is 23:00 UTC the day before.
    QTest::newRow("picked day") << 1 << 0 << QDateTime(QDate(2024, 12, 16), QTime(0, 0)) << false
                                << QByteArray("/api/timetable?forward=1&backward=0&version=1.1.9"
                                              "&timestamp=1734303600000000")
                                << QByteArray("Bearer tok");
}

void TestHomePageModel::queryText() {
    QFETCH(int, forwardSteps);
    QFETCH(int, backSteps);
    QFETCH(QDateTime, picked);
    QFETCH(bool, parental);

    HomeFixture f(wednesday);
    RecordingServer recorder;
    recorder.setAnswer({200, "application/json", answerBody()});
    f.context.backend.baseUrl = QString::fromLatin1(recorder.baseUrl());
    f.model->setContext(f.context);
    // tok becomes the credential in the Authorization header checked below.
    f.state->setAccess(u"tok"_s);
    f.state->setIsParentalMode(parental);
    // Every week step sends a request of its own; only the last request is checked.
    for (int i = 0; i < forwardSteps; ++i)
        run(f.model->weekForwardAction());
    for (int i = 0; i < backSteps; ++i)
        run(f.model->weekBackAction());
    if (picked.isValid()) {
        // Closing the date sheet loads that date, leaves fetchByDate false afterwards and keeps
        // the forward count of the earlier steps.
        QCOMPARE(run(f.model->dateSheetClosed(picked)), std::optional<bool>(true));
        QVERIFY(!f.model->fetchByDate());
        QCOMPARE(f.model->forwardCount(), std::optional<qint64>(forwardSteps));
    } else {
        run(f.model->fetchSaveTimetable());
    }
    QVERIFY(!recorder.requests().isEmpty());
    QTEST(recorder.requests().last().target, "target");
    QTEST(recorder.requests().last().header("Authorization"), "authorization");
}

// The renewal hook switches the recorder to a good answer, so exactly two requests go out, and the
// second must repeat the first's target, picked-date timestamp included.
void TestHomePageModel::repeatAfterRenewalAsksForTheSameDate() {
    HomeFixture f(wednesday);
    RecordingServer recorder;
    recorder.setAnswer({500, "application/json", "{}"});
    f.context.backend.baseUrl = QString::fromLatin1(recorder.baseUrl());
    f.model->setContext(f.context);
    f.model->hooks().refreshToken = [&]() -> QCoro::Task<bool> {
        recorder.setAnswer({200, "application/json", answerBody()});
        co_return true;
    };
    const std::optional<bool> loaded =
        run(f.model->dateSheetClosed(QDateTime(QDate(2024, 12, 16), QTime(0, 0))));
    QCOMPARE(recorder.requests().size(), 2);
    QCOMPARE(recorder.requests().at(1).target, recorder.requests().at(0).target);
    QVERIFY(recorder.requests().at(1).target.endsWith("timestamp=1734303600000000"));
    QCOMPARE(loaded, std::optional<bool>(true));
}

// Each body breaks one part of the shape the loader requires: data must be an object of day lists,
// activeIndex a whole number, and dayDates and dataLandscape must be present; an array body fails
// outright.
void TestHomePageModel::answerWithoutTheExpectedShapeKeepsTheWeek_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("no data") << QByteArray(R"({"dataLandscape":[],"info":{"dayDates":[],"activeIndex":1}})");
    QTest::newRow("data a list") << QByteArray(
        R"({"data":[],"dataLandscape":[],"info":{"dayDates":[],"activeIndex":1}})");
    QTest::newRow("day not a list") << QByteArray(
        R"({"data":{"Monday":5},"dataLandscape":[],"info":{"dayDates":[],"activeIndex":1}})");
    QTest::newRow("index a text") << QByteArray(
        R"({"data":{},"dataLandscape":[],"info":{"dayDates":[],"activeIndex":"1"}})");
    QTest::newRow("index with fraction")
        << QByteArray(R"({"data":{},"dataLandscape":[],"info":{"dayDates":[],"activeIndex":1.5}})");
    QTest::newRow("no day dates") << QByteArray(R"({"data":{},"dataLandscape":[],"info":{"activeIndex":1}})");
    QTest::newRow("no rows") << QByteArray(R"({"data":{},"info":{"dayDates":[],"activeIndex":1}})");
    QTest::newRow("a list body") << QByteArray("[]");
}

void TestHomePageModel::answerWithoutTheExpectedShapeKeepsTheWeek() {
    QFETCH(QByteArray, body);
    HomeFixture f(wednesday);
    f.state->setTimetableInitialTabIndex(4);
    // A rejected answer counts as a failed load: it leaves the stored week, tab index and
    // placeholder dates as they were, posts no notice, and costs exactly one renewal.
    QVERIFY(!loadAnswer(f, body));
    QVERIFY(f.state->TimetableResponse() == storedBefore);
    QCOMPARE(f.state->timetableInitialTabIndex(), 4);
    // Five "--" placeholders are the dates of a store that was never given any.
    QCOMPARE(f.state->timetableDates(), QStringList(5, u"--"_s));
    QVERIFY(f.notices.isEmpty());
    QCOMPARE(f.refreshCalls, 1);
}

void TestHomePageModel::answerBesideTheExpectedShapeIsStored_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("keys");
    // The info key inside data sits beside the weekdays and is stored with them rather than
    // rejected.
    QTest::newRow("keys beside the weekdays")
        << QByteArray(R"({"data":{"Monday":[[{"title":"A"}]],"info":{"week":51}},"dataLandscape":[],)"
                      R"("info":{"dayDates":[],"activeIndex":1}})")
        << 1 << QStringList{u"Monday"_s, u"info"_s};
    // 2.0 passes as a whole number and becomes tab index 2, unlike the 1.5 that was rejected
    // above.
    QTest::newRow("index 2.0") << QByteArray(R"({"data":{"Monday":[[{"title":"A"}]]},"dataLandscape":[],)"
                                             R"("info":{"dayDates":[],"activeIndex":2.0}})")
                               << 2 << QStringList{u"Monday"_s};
}

void TestHomePageModel::answerBesideTheExpectedShapeIsStored() {
    QFETCH(QByteArray, body);
    HomeFixture f(wednesday);
    QVERIFY(loadAnswer(f, body));
    QTEST(f.state->timetableInitialTabIndex(), "index");
    QStringList keys;
    for (const auto &[key, value] : f.state->TimetableResponse().items())
        keys.append(QString::fromStdString(key));
    QTEST(keys, "keys");
}

void TestHomePageModel::olderAnswerIsDropped() {
    HomeFixture f(wednesday);
    // hold keeps every matching request waiting inside the backend until releaseHeld.
    f.control("fault", {{"path", "/api/timetable"}, {"hold", true}});
    bool olderDone = false;
    std::optional<bool> olderResult;
    auto older = [&]() -> QCoro::Task<> {
        olderResult = co_await f.model->weekBackAction();
        olderDone = true;
    };
    // Called without awaiting; the coroutine starts at once and stops at the held request.
    older();
    QTRY_COMPARE(f.server->heldCount(), 1); // the week-back request is waiting in the backend
    // The faults are cleared so the refresh's own request is answered at once instead of being
    // held.
    f.server->faults().clear();
    const bool refreshed = run(f.model->refreshAction());
    // The refresh has finished while the older action is still waiting on its held answer.
    QVERIFY(!olderDone);
    f.server->releaseHeld();
    QTRY_VERIFY(olderDone);

    QCOMPARE(refreshed, true);
    // The older action does return, but with false, and its week is not stored over the newer one.
    QCOMPARE(olderResult, std::optional<bool>(false));
    QCOMPARE(f.state->timetableDates().first(), u"14.12.2026"_s); // this week, not the one before
    QCOMPARE(f.notices, QStringList{u"Stundenplan aktualisiert!"_s});
    QCOMPARE(f.refreshCalls, 0);
}

void TestHomePageModel::weekLoadMarksTheCurrentLesson() {
    HomeFixture f(wednesday);
    // With no stored week, the store stays null rather than gaining an empty week.
    f.model->updateCurrentLesson(); // nothing stored: nothing to mark
    QVERIFY(f.state->TimetableResponse().is_null());

    // This load marks the lesson under way at the fixed clock, the one starting 09:40, and not the
    // earlier lesson.
    QVERIFY(run(f.model->fetchSaveTimetablenoRefresh()));
    const Json &week = f.state->TimetableResponse();
    QVERIFY(isCurrent(week, "Wednesday", "09:40"));
    QVERIFY(!isCurrent(week, "Wednesday", "08:40"));
    QVERIFY(!f.model->activeDayInSync()); // the stored day was Monday, the answer's Wednesday

    // The date variant stores the week as sent; the next tick marks it.
    f.now = QDateTime(QDate(2026, 12, 16), QTime(8, 50));
    f.model->setContext(f.context);
    // The tick moves the mark from the 09:40 lesson to the 08:40 one.
    f.model->currentLessonTick();
    QVERIFY(isCurrent(f.state->TimetableResponse(), "Wednesday", "08:40"));
    QVERIFY(!isCurrent(f.state->TimetableResponse(), "Wednesday", "09:40"));
}

// The lists follow the stored week row by row: a tick that moves the current lesson tells the
// views of the two rows concerned, a tick that moves nothing tells them of nothing and writes
// nothing.
void TestHomePageModel::tickTellsOnlyTheRowsThatChanged() {
    // 09:50 falls inside the same lesson as the fixed clock, so the first tick below has nothing
    // to move.
    HomeFixture f(QDateTime(QDate(2026, 12, 16), QTime(9, 50)));
    QVERIFY(run(f.model->fetchSaveTimetablenoRefresh()));
    std::vector<std::unique_ptr<QSignalSpy>> changes;
    std::vector<std::unique_ptr<QSignalSpy>> resets;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    for (int day = 0; day < 5; ++day) {
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            f.model->dayModel(day), QAbstractItemModelTester::FailureReportingMode::QtTest));
        changes.push_back(std::make_unique<QSignalSpy>(f.model->dayModel(day), &DaySlotsModel::dataChanged));
        resets.push_back(std::make_unique<QSignalSpy>(f.model->dayModel(day), &DaySlotsModel::modelReset));
    }
    QSignalSpy table(f.model.get(), &HomePageModel::tableItemsChanged);
    // Expands each dataChanged range from its top-left row to its bottom-right row, so one two-row
    // signal and two one-row signals count alike.
    const auto changedRows = [&](int day) {
        QList<int> rows;
        for (const QList<QVariant> &change : *changes[size_t(day)])
            for (int row = change.at(0).toModelIndex().row(); row <= change.at(1).toModelIndex().row(); ++row)
                rows.append(row);
        return rows;
    };

    // A write replaces the preferences file, so it would carry a new time.
    const QDateTime untouched = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 86400);
    {
        QFile file(f.page.prefs.filePath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The file is opened only so its time can be set; nothing is written to it.
        QVERIFY(file.setFileTime(untouched, QFileDevice::FileModificationTime));
    }
    f.model->currentLessonTick();
    for (int day = 0; day < 5; ++day)
        QVERIFY(changes[size_t(day)]->isEmpty());
    // An unchanged time shows that the quiet tick wrote no preferences.
    QCOMPARE(QFileInfo(f.page.prefs.filePath()).lastModified(), untouched);

    // 10:50 is past the lesson that ends at 10:25, so two Wednesday rows change: the one losing
    // the mark and the one gaining it.
    f.now = QDateTime(QDate(2026, 12, 16), QTime(10, 50));
    f.model->currentLessonTick();
    const QList<int> rows = changedRows(2);
    QCOMPARE(rows.size(), 2);
    // Day 2 is Wednesday; the mark shows as the border value of a row's first slot.
    const DaySlotsModel &wednesday = *f.model->dayModel(2);
    const auto current = [&](int row) {
        return wednesday.data(wednesday.index(row), DaySlotsModel::FirstRole).toMap().value(u"border"_s);
    };
    QVERIFY(current(rows.at(0)) != current(rows.at(1)));
    for (int day : {0, 1, 3, 4})
        QVERIFY(changes[size_t(day)]->isEmpty());
    for (const auto &reset : resets)
        QVERIFY(reset->isEmpty());
    // The move is told only through row-level signals: no reset and no change to the table items.
    QVERIFY(table.isEmpty());
}

// A week stored without telling the store's watchers reaches the lists with the next tick.
void TestHomePageModel::tickShowsAWeekStoredQuietly() {
    HomeFixture f(wednesday);
    QAbstractItemModelTester mondayTester(f.model->dayModel(0),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester wednesdayTester(f.model->dayModel(2),
                                             QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(run(f.model->fetchSaveTimetablenoRefresh()));
    QVERIFY(f.model->dayModel(0)->rowCount() > 1);
    // A plain setter, unlike state.update, so the day models learn of the week only when the tick
    // reads the store again.
    f.state->setTimetableResponse(storedBefore);
    f.model->currentLessonTick();
    // storedBefore holds one Monday group and no Wednesday, so the tick rebuilt both lists from
    // it.
    QCOMPARE(f.model->dayModel(0)->rowCount(), 1);
    QCOMPARE(f.model->dayModel(2)->rowCount(), 0);
}

void TestHomePageModel::updateDialogs_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("view");
    // The required dialog wins when both flags are set, and only a real boolean true counts; a
    // missing key, false or the text "true" opens nothing, which is shown as an empty view name.
    QTest::newRow("both") << QByteArray(R"({"isUpdateRequired":true,"isUpdateSoon":true})")
                          << u"UpdateRequiredWidget"_s;
    QTest::newRow("required") << QByteArray(R"({"isUpdateRequired":true})") << u"UpdateRequiredWidget"_s;
    QTest::newRow("soon") << QByteArray(R"({"isUpdateRequired":false,"isUpdateSoon":true})")
                          << u"UpdateSoonWidget"_s;
    QTest::newRow("soon, required missing")
        << QByteArray(R"({"isUpdateSoon":true})") << u"UpdateSoonWidget"_s;
    QTest::newRow("neither") << QByteArray(R"({"isUpdateRequired":false,"isUpdateSoon":false})") << QString();
    QTest::newRow("required false, soon missing") << QByteArray(R"({"isUpdateRequired":false})") << QString();
    QTest::newRow("empty") << QByteArray("{}") << QString();
    QTest::newRow("flag as text") << QByteArray(R"({"isUpdateRequired":"true"})") << QString();
}

void TestHomePageModel::updateDialogs() {
    QFETCH(QByteArray, body);
    // updateDialogView is a free function, checked with no page, fixture or network.
    QTEST(updateDialogView(parseJson(body.toStdString())), "view");
}

void TestHomePageModel::updateCheckAnswerOpensItsDialog() {
    // Each status gets its own fixture and recorder, so the two passes cannot affect each other.
    for (const int status : {200, 500}) {
        HomeFixture f(wednesday);
        RecordingServer recorder;
        recorder.setAnswer({status, "application/json", R"({"isUpdateRequired":true,"isUpdateSoon":true})"});
        f.context.backend.baseUrl = QString::fromLatin1(recorder.baseUrl());
        f.model->setContext(f.context);
        QStringList shown;
        // Records each requested view and whether it may be dismissed; the third argument is
        // ignored and never called.
        f.model->hooks().showDialog = [&](const QString &view, bool dismissible,
                                          std::function<void()>) -> QCoro::Task<> {
            shown.append(view + (dismissible ? u" dismissible"_s : u""_s));
            co_return;
        };
        const ApiCallResponse response = run(f.model->runUpdateCheck());
        QCOMPARE(recorder.requests().first().target, QByteArray("/api/update/check?version=1.1.9"));
        // The same body opens the required dialog only on a 200; on a 500 nothing opens, and the
        // status is handed back in both cases.
        QCOMPARE(shown, status == 200 ? QStringList{u"UpdateRequiredWidget"_s} : QStringList{});
        QCOMPARE(response.statusCode, status);
    }
}

void TestHomePageModel::ratingDraw_data() {
    QTest::addColumn<bool>("drawsTwo");
    QTest::addColumn<bool>("reviewed");
    QTest::addColumn<bool>("notFirstStart");
    QTest::addColumn<bool>("shown");
    // Whether the dialog's view can show when it is asked for.
    QTest::addColumn<bool>("canShow");
    // The dialog shows only when the draw is 2, the user has not reviewed, it is not the first
    // start, and the view can show.
    QTest::newRow("2, due") << true << false << true << true << true;
    // When the view cannot show, beforeShow never runs, so reviewed is not set.
    QTest::newRow("2, due, dialog cannot show") << true << false << true << false << false;
    QTest::newRow("2, reviewed") << true << true << true << false << true;
    QTest::newRow("2, first start") << true << false << false << false << true;
    QTest::newRow("other draw") << false << false << true << false << true;
}

void TestHomePageModel::ratingDraw() {
    QFETCH(bool, drawsTwo);
    QFETCH(bool, reviewed);
    QFETCH(bool, notFirstStart);
    QFETCH(bool, shown);
    QFETCH(bool, canShow);
    // A fixed seed whose first draw is (or is not) the 2 of one in seven.
    quint32 seed = 1;
    // Probes seeds from 1 upward until a fresh generator's first draw matches the row; that seed
    // is then given to the fixture's generator, which the context uses.
    while (true) {
        QRandomGenerator probe(seed);
        if ((randomInteger(probe) == 2) == drawsTwo)
            break;
        ++seed;
    }
    HomeFixture f(wednesday);
    f.random.seed(seed);
    f.model->setRouteParameters(Json{{"isLoaded", true}});
    f.state->setIsReviewed(reviewed);
    f.state->setIsNotFirstStart(notFirstStart);
    QStringList dialogs;
    bool reviewedWhenShown = false;
    f.model->hooks().showDialog = [&](const QString &view, bool dismissible,
                                      std::function<void()> beforeShow) -> QCoro::Task<> {
        if (!canShow)
            co_return;
        // beforeShow runs before the dialog is recorded, and the state is read right after it,
        // showing that the user is marked reviewed before the dialog appears.
        beforeShow();
        dialogs.append(view + (dismissible ? u""_s : u" not dismissible"_s));
        reviewedWhenShown = f.state->isReviewed();
    };
    run(f.model->firstLoadTourAndRating());
    QCOMPARE(dialogs, shown ? QStringList{u"RatingComponentWidget"_s} : QStringList{});
    // After the run, reviewed is true if it already was or if the dialog showed.
    QCOMPARE(f.state->isReviewed(), reviewed || shown);
    QCOMPARE(reviewedWhenShown, shown);
    // The analytics event is logged only when the dialog actually showed.
    QVERIFY(f.sink.events.contains(u"HomePage_alert_dialog"_s) == shown);
}

void TestHomePageModel::foregroundPoll_data() {
    QTest::addColumn<bool>("foregroundAgain");
    QTest::newRow("back after two minutes") << true;
    QTest::newRow("not away") << false;
}

void TestHomePageModel::foregroundPoll() {
    QFETCH(bool, foregroundAgain);
    HomeFixture f(wednesday);
    // The forward and back counts come from the route and are in place after the first load.
    f.model->setRouteParameters(Json{{"isLoaded", true}, {"forwardPassed", 2}, {"backwardPassed", 1}});
    f.state->setIsNotFirstStart(true);
    f.random.seed(3);
    run(f.model->firstLoadTourAndRating());
    QCOMPARE(f.model->forwardCount(), std::optional<qint64>(2));
    f.state->setIsForegroundAgain(foregroundAgain);
    const qsizetype eventsBefore = f.sink.events.size();

    // Every tick clears the foreground flag. When the flag was set, the week reloads: counts
    // return to 0, the tab moves to the clock's day and the dates fill in. Otherwise the tick
    // returns nullopt and changes nothing.
    const std::optional<bool> loaded = run(f.model->foregroundTick());

    QCOMPARE(f.state->isForegroundAgain(), false);
    QCOMPARE(loaded, foregroundAgain ? std::optional<bool>(true) : std::nullopt);
    QCOMPARE(f.model->forwardCount(), std::optional<qint64>(foregroundAgain ? 0 : 2));
    QCOMPARE(f.model->backwardCount(), std::optional<qint64>(foregroundAgain ? 0 : 1));
    QCOMPARE(f.model->tabBarCurrentIndex(), foregroundAgain ? 2 : 0);
    // With isLoaded set, the first load fetched nothing, so the dates are still placeholders when
    // no reload happens.
    QCOMPARE(f.state->timetableDates().first(), foregroundAgain ? u"14.12.2026"_s : u"--"_s);
    if (!foregroundAgain)
        QCOMPARE(f.sink.events.size(), eventsBefore); // a quiet tick logs nothing
}

void TestHomePageModel::timersTickAndStopWithThePage() {
    HomeFixture f(wednesday);
    // Both timers run every 20 ms, so the QTRY waits see real ticks well within their timeouts.
    f.model->setTimerIntervals(std::chrono::milliseconds(20), std::chrono::milliseconds(20));
    QVERIFY(run(f.model->fetchSaveTimetablenoRefresh()));
    f.now = QDateTime(QDate(2026, 12, 16), QTime(8, 50));
    f.model->startCurrentLessonTimer();
    f.model->startForegroundPoll();
    QTRY_VERIFY(isCurrent(f.state->TimetableResponse(), "Wednesday", "08:40"));
    f.state->setIsForegroundAgain(true);
    // The poll's load stored the week again; its notice waits behind the first load's.
    QTRY_COMPARE(f.page.snackBars.pendingCount(), 1);
    // Releases the queued notices so both reach the notice list.
    f.page.runOutNotices();
    QTRY_COMPARE(f.notices.count(u"Stundenplan aktualisiert!"_s), 2);
    QVERIFY(f.model->timersRunning());
    // dispose stops both timers.
    f.model->dispose();
    QVERIFY(!f.model->timersRunning());
}

void TestHomePageModel::firstLoadAndPassedCounters() {
    {
        HomeFixture f(wednesday);
        f.state->setIsForegroundAgain(true);
        f.state->setIsNotFirstStart(true);
        // The task starts but is not yet awaited, so the loading flag and the cleared foreground
        // flag are checked in the middle of the load.
        QCoro::Task<std::optional<bool>> opening = f.model->firstLoadTourAndRating();
        QVERIFY(f.model->isFirstLoading());
        QVERIFY(!f.state->isForegroundAgain());
        const std::optional<bool> firstLoad = run(std::move(opening));
        QVERIFY(!f.model->isFirstLoading());
        QCOMPARE(firstLoad, std::optional<bool>(true));
        QCOMPARE(f.model->tabBarCurrentIndex(), 2);
        // The label is the date of the opened tab, the fixed clock's Wednesday.
        QCOMPARE(f.model->dateLabel(), u"16.12.2026"_s);
    }
    // With isLoaded the first load fetches nothing. The passed counts are restored only when both
    // keys are present: with both, one step forward gives 2 + 1 = 3 and lands three weeks ahead.
    // With forwardPassed alone, the step starts from 0 and gives 1.
    for (const bool both : {true, false}) {
        HomeFixture f(wednesday);
        f.state->setIsNotFirstStart(true);
        Json parameters{{"isLoaded", true}, {"forwardPassed", 2}};
        if (both)
            parameters["backwardPassed"] = 0;
        f.model->setRouteParameters(parameters);
        const std::optional<bool> firstLoad = run(f.model->firstLoadTourAndRating());
        QVERIFY(!firstLoad);
        run(f.model->weekForwardAction());
        QCOMPARE(f.model->forwardCount(), std::optional<qint64>(both ? 3 : 1));
        QCOMPARE(f.state->timetableDates().first(), both ? u"04.01.2027"_s : u"21.12.2026"_s);
    }
}

void TestHomePageModel::dayTabsAndDateLabel_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("label");
    QTest::newRow("Wednesday") << 2 << QStringList{u"a"_s, u"b"_s, u"c"_s} << 2 << u"c"_s;
    // Stored indexes are clamped to 0..4, so 6 opens Friday and -3 opens Monday.
    QTest::newRow("6 opens Friday") << 6 << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s} << 4
                                    << u"e"_s;
    QTest::newRow("negative opens Monday") << -3 << QStringList{u"a"_s} << 0 << u"a"_s;
    // The label is the date at the tab index, or "--" when the list has no date there, as with
    // index 4 of two dates.
    QTest::newRow("fewer dates") << 4 << QStringList{u"a"_s, u"b"_s} << 4 << u"--"_s;
    QTest::newRow("no dates") << 0 << QStringList{} << 0 << u"--"_s;
}

void TestHomePageModel::dayTabsAndDateLabel() {
    QFETCH(int, stored);
    QFETCH(QStringList, dates);
    HomeFixture f(wednesday);
    f.state->setTimetableInitialTabIndex(stored);
    f.state->setTimetableDates(dates);
    // Setting the context again makes the model read the index and dates written after it was
    // built.
    f.model->setContext(f.context);
    QTEST(f.model->tabBarCurrentIndex(), "tab");
    QTEST(f.model->dateLabel(), "label");
    // A set index is clamped the same way: 9 becomes 4.
    f.model->setTabBarCurrentIndex(9);
    QCOMPARE(f.model->tabBarCurrentIndex(), 4);
}

void TestHomePageModel::tableShowsEveryRow_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("lastPageRows");
    // 11 rows per page over 14 items gives 2 pages, the last holding 14 - 11 = 3.
    QTest::newRow("11 of 14") << 11 << 14 << 2 << 3;
    // A rows value of 0 is taken as 1, so 3 items make 3 pages of one row each.
    QTest::newRow("0 counts as 1") << 0 << 3 << 3 << 1;
    // 14 items at 7 per page fill 2 pages exactly, the last holding 7.
    QTest::newRow("exact") << 7 << 14 << 2 << 7;
}

void TestHomePageModel::tableShowsEveryRow() {
    QFETCH(int, rows);
    QFETCH(int, stored);
    QFETCH(int, pages);
    HomeFixture f(wednesday);
    Json landscape = Json::array();
    for (int i = 0; i < stored; ++i)
        landscape.push_back(Json::array({Json{{"isLandscapeFiller", true}}}));
    f.state->setTimetableLandscape(landscape);
    f.model->setRouteParameters(Json{{"rows", rows}});
    QCOMPARE(f.model->tableItems().size(), stored);
    VantorDataTableController &table = *f.model->landscapeTableController();
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Pages are derived from the items and the row count taken from the route.
    table.updateData(f.model->tableItems(), f.model->rows());
    QCOMPARE(table.pageCount(), pages);
    QTEST(table.pageRowCount(pages - 1), "lastPageRows");
}

// The "Home" tab shows the open home page again with the tab's own values.
void TestHomePageModel::followsNewRouteValues() {
    HomeFixture f(wednesday);
    // isLoaded is false in both argument sets, so only rows changes between them.
    PageArguments arguments(u"HomePageWidget"_s, QUrl(), Json{{"isLoaded", false}, {"rows", 5}});
    f.model->setPageArguments(&arguments);
    QCOMPARE(f.model->rows(), 5);
    QSignalSpy viewChanged(f.model.get(), &HomePageModel::viewChanged);
    // Replacing the arguments' JSON is enough: rows follows and viewChanged fires without the
    // arguments being set on the model again.
    arguments.setJson(Json{{"isLoaded", false}, {"rows", 11}});
    QCOMPARE(f.model->rows(), 11);
    QVERIFY(!viewChanged.isEmpty());
}

void TestHomePageModel::tourSkipAndFinish() {
    HomeFixture f(wednesday);
    f.model->setRouteParameters(Json{{"isLoaded", true}});
    std::function<void()> skip;
    std::function<void()> finish;
    // Keeps the two callbacks the tour was shown with, so the test can end the tour either way.
    f.model->hooks().showWalkthrough = [&](std::function<void()> onSkip, std::function<void()> onFinish) {
        skip = std::move(onSkip);
        finish = std::move(onFinish);
    };
    bool ended = false;
    f.model->hooks().endWalkthrough = [&] { ended = true; };
    run(f.model->firstLoadTourAndRating());
    QVERIFY(f.model->walkthroughActive());
    // Finishing ends the tour, logs the completion event and leaves isNotFirstStart false.
    finish();
    QVERIFY(!f.model->walkthroughActive());
    QVERIFY(!f.state->isNotFirstStart());
    QVERIFY(f.sink.events.contains(u"HOME_HomePage_ON_WALKTHROUGH_COMPLETED"_s));

    // A second first load shows the tour again and replaces the kept callbacks.
    run(f.model->firstLoadTourAndRating());
    // Skipping sets isNotFirstStart but leaves the tour active until dispose, which then calls
    // endWalkthrough.
    skip();
    QVERIFY(f.state->isNotFirstStart());
    QVERIFY(f.model->walkthroughActive()); // the tour stays until the page goes
    f.model->dispose();
    QVERIFY(ended);
}

QTEST_MAIN(TestHomePageModel)
#include "tst_home_page_model.moc"
