// The news page: its filter, its own search wait and its load.
#include "app_state.h"
#include "load_test_support.h"
#include "news_model.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroTask>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Five stored entries, each there for a filter case: a title with commas, a title in small
// letters, an entry with no title (shown as "null"), and two entries whose places differ only by a
// trailing blank ("Aula" and "Aula ").
const Json entries = Json::parse(R"([
    {"Titel":"Sporttag, 4e, Fisch","Ort":"Turnhalle"},
    {"Titel":"Fisch-Woche in der Mensa","Ort":"Mensa"},
    {"Titel":"elternabend","Ort":"Klasse 4e"},
    {"Ort":"Aula"},
    {"Titel":"Theater","Ort":"Aula "}])");

// Reads the title role of each row the filter model passes, in row order, so tests compare what
// the page shows rather than what is stored.
QStringList shownTitles(const NewsModel &model) {
    QStringList titles;
    const NewsFilterModel *shown = model.entries();
    for (int row = 0; row < shown->rowCount(); ++row)
        titles.append(shown->index(row, 0).data(NewsEntriesModel::TitleRole).toString());
    return titles;
}

// Expected notices, compared verbatim with the drained notice log: the shown text followed by two
// bar-separated fields.
const QString updated = u"News aktualisiert!|1400|#4c02fff4"_s;
const QString reloading = u"Neu Laden...|2000|#5cff5100"_s;
const QString updateFailed = u"Update Failed|4000|#ffe65454"_s;

} // namespace

// Each case drives a NewsModel bound to a PageFixture's context, with a QAbstractItemModelTester
// watching the filter model so that each row change is checked for consistency.
class TestNews : public QObject {
    Q_OBJECT

private slots:
    void filter_data();
    void filter();
    void chipsFollowTheStoredPlaces();
    void searchWaitsForItsOwnPause();
    void cardTexts();
    void loadOutcomes_data();
    void loadOutcomes();
    void answerShapes_data();
    void answerShapes();
    void closedPageStoresTheAnswerQuietly();
};

void TestNews::filter_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("place"); // empty: no chip chosen
    QTest::addColumn<QStringList>("titles");

    // With no filter, all five entries pass in stored order; the untitled entry appears as its
    // text form "null".
    const QStringList all{u"Sporttag, 4e, Fisch"_s, u"Fisch-Woche in der Mensa"_s, u"elternabend"_s,
                          u"null"_s, u"Theater"_s};
    QTest::newRow("nothing chosen: every entry") << QString() << QString() << all;
    QTest::newRow("capitals find small letters") << u"ELTERN"_s << QString() << QStringList{u"elternabend"_s};
    QTest::newRow("small letters find capitals")
        << u"sporttag"_s << QString() << QStringList{u"Sporttag, 4e, Fisch"_s};
    QTest::newRow("comma sequence as one piece")
        << u"4e, fisch"_s << QString() << QStringList{u"Sporttag, 4e, Fisch"_s};
    // The search is matched as one substring, so "4e fisch" finds nothing: the stored title has a
    // comma between the two words.
    QTest::newRow("words are not searched one by one") << u"4e fisch"_s << QString() << QStringList{};
    // The search text is not trimmed: "Theater " needs a blank after the title, and no title has
    // one.
    QTest::newRow("a trailing blank is part of the search") << u"Theater "_s << QString() << QStringList{};
    QTest::newRow("no title is searched as null") << u"nul"_s << QString() << QStringList{u"null"_s};
    QTest::newRow("place exactly") << QString() << u"Mensa"_s << QStringList{u"Fisch-Woche in der Mensa"_s};
    // The search ignores case but the place does not: "mensa" matches no place, though "mensa"
    // matches "Mensa" as a search.
    QTest::newRow("place differing by case") << QString() << u"mensa"_s << QStringList{};
    // "Aula" passes the untitled entry but not "Theater", whose place is "Aula " with a trailing
    // blank.
    QTest::newRow("place differing by a blank") << QString() << u"Aula"_s << QStringList{u"null"_s};
    // Both conditions must hold: "fisch" alone passes two titles, and only one of them has the
    // place "Turnhalle".
    QTest::newRow("search and place together")
        << u"fisch"_s << u"Turnhalle"_s << QStringList{u"Sporttag, 4e, Fisch"_s};
    QTest::newRow("filtered to nothing") << u"Konzert"_s << QString() << QStringList{};
}

void TestNews::filter() {
    QFETCH(QString, search);
    QFETCH(QString, place);
    PageFixture page;
    page.state.setNews(entries);
    // The stored choices include "mensa" so that a chip differing only by case can be chosen even
    // though no entry has that place.
    page.state.setNewsChoice(Json::parse(R"(["Turnhalle","Mensa","mensa","Aula"])"));
    NewsModel model;
    QAbstractItemModelTester tester(model.entries(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setContext(page.context());
    model.setSearchText(search);
    // An empty place column leaves the chips alone; otherwise the chip is set on the controller
    // and then announced with choiceChipsChanged, as a tap would do.
    if (!place.isEmpty()) {
        model.chipsController()->setValue(QStringList{place});
        model.choiceChipsChanged();
    }
    // A store change applies the search at once.
    page.state.update([] {});
    // QTEST compares against the "titles" column of the current data row.
    QTEST(shownTitles(model), "titles");
    // Entries are stored, so the list area shows (blank when nothing passes), never the empty card.
    QVERIFY(model.hasNews());
}

void TestNews::chipsFollowTheStoredPlaces() {
    PageFixture page;
    page.state.setNews(entries);
    NewsModel model;
    QAbstractItemModelTester tester(model.entries(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setContext(page.context());
    // With no choices stored there are no chips, and no place filter hides anything: all five
    // entries show.
    QCOMPARE(model.places(), QStringList{});
    QCOMPARE(shownTitles(model).size(), 5);

    // A non-string place is offered by its text form, so the number 4 becomes the chip "4".
    page.state.setNewsChoice(Json::parse(R"(["Mensa", 4])"));
    page.state.update([] {});
    QCOMPARE(model.places(), (QStringList{u"Mensa"_s, u"4"_s}));
    model.chipsController()->setValue(QStringList{u"Mensa"_s});
    model.choiceChipsChanged();
    // After the page's screen view, choosing one chip logs exactly these two events in this order.
    QCOMPARE(page.sink.events, (QStringList{u"screen_view"_s, u"NEWS_ChoiceChips_ipkp0i3o_ON_FORM_WIDGET"_s,
                                            u"ChoiceChips_update_app_state"_s}));

    // A place no longer offered stays in force.
    page.state.setNewsChoice(Json::parse(R"(["Aula"])"));
    page.state.update([] {});
    QCOMPARE(model.choiceChipsValue(), std::optional<QString>(u"Mensa"_s));
    QCOMPARE(shownTitles(model), QStringList{u"Fisch-Woche in der Mensa"_s});

    // Emptying the stored news makes hasNews false, which no filter does on its own (see the last
    // check of filter).
    page.state.setNews(Json::array());
    page.state.update([] {});
    QVERIFY(!model.hasNews());
}

// Two models share one context, so each keeps its own pending search wait.
void TestNews::searchWaitsForItsOwnPause() {
    PageFixture page;
    page.state.setNews(entries);
    NewsModel first;
    QAbstractItemModelTester firstTester(first.entries(),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    first.setContext(page.context());
    NewsModel second;
    QAbstractItemModelTester secondTester(second.entries(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    second.setContext(page.context());

    first.setSearchText(u"theater"_s);
    // Right after typing, the search is not applied yet: all five entries still show.
    QCOMPARE(shownTitles(first).size(), 5);
    // Typing on another page does not cancel this page's pending wait.
    second.setSearchText(u"fisch"_s);
    // QTRY polls until each model's wait has run out; "fisch" then passes the two titles
    // containing "Fisch" in any case.
    QTRY_COMPARE(shownTitles(first), QStringList{u"Theater"_s});
    QTRY_COMPARE(shownTitles(second).size(), 2);
}

void TestNews::cardTexts() {
    NewsEntriesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Roles give each field's JSON text form: the number 2.0 shows as "2.0", and null or missing
    // fields show as "null".
    model.setEntries(Json::parse(R"([{"Startdatum":"18.12.2026","Ort":"Aula","Startzeit":"19:30","Titel":2.0},
                                     {"Startdatum":null,"Startzeit":null,"Endzeit":"21:00"}])"));
    const QModelIndex withTime = model.index(0);
    QCOMPARE(withTime.data(NewsEntriesModel::DateRole).toString(), u"18.12.2026"_s);
    QCOMPARE(withTime.data(NewsEntriesModel::PlaceRole).toString(), u"Aula"_s);
    QVERIFY(withTime.data(NewsEntriesModel::HasTimeRole).toBool());
    QCOMPARE(withTime.data(NewsEntriesModel::EndTimeRole).toString(), u"null"_s);
    QCOMPARE(withTime.data(NewsEntriesModel::TitleRole).toString(), u"2.0"_s);
    const QModelIndex withoutTime = model.index(1);
    // The second entry has an end time but a null start time, and HasTimeRole is false for it.
    QVERIFY(!withoutTime.data(NewsEntriesModel::HasTimeRole).toBool());
    QCOMPARE(withoutTime.data(NewsEntriesModel::DateRole).toString(), u"null"_s);
    QCOMPARE(withoutTime.data(NewsEntriesModel::TitleRole).toString(), u"null"_s);
}

void TestNews::loadOutcomes_data() {
    // A non-zero status makes the local server fail "/api/news" with it; mendOnRenewal clears all
    // faults once the token refresh is sent, and refuseRenewal makes "/api/token/refresh" answer
    // 500.
    QTest::addColumn<int>("status"); // of "/api/news"; 0: none
    QTest::addColumn<bool>("mendOnRenewal");
    QTest::addColumn<bool>("refuseRenewal");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<bool>("stored");

    QTest::newRow("200") << 0 << false << false << QStringList{updated} << true;
    // Any failure first shows the reloading notice; the second notice tells whether the retry
    // after renewal succeeded.
    QTest::newRow("500, renewal, 200") << 500 << true << false << QStringList{reloading, updated} << true;
    QTest::newRow("500, renewal, 500")
        << 500 << false << false << QStringList{reloading, updateFailed} << false;
    // A 404 follows the same path as a 500: renewal, retry, failure notice, stored news untouched.
    QTest::newRow("404 is a failure like any other")
        << 404 << false << false << QStringList{reloading, updateFailed} << false;
    QTest::newRow("renewal refused") << 401 << false << true << QStringList{reloading, updateFailed} << false;
}

void TestNews::loadOutcomes() {
    QFETCH(int, status);
    QFETCH(bool, mendOnRenewal);
    QFETCH(bool, refuseRenewal);
    PageFixture page;
    // A refresh token is needed so that a failed load can try a renewal before it gives up.
    signInWithRefreshToken(page);
    NoticeLog notices(page.snackBars);
    // A one-entry list that no server answer matches, so any change shows the load stored its
    // answer.
    const Json before = Json::parse(R"([{"Titel":"alt"}])");
    page.state.setNews(before);
    if (status != 0) {
        Fault fault;
        fault.status = status;
        page.fault(u"/api/news"_s, fault);
    }
    if (refuseRenewal) {
        Fault fault;
        fault.status = 500;
        page.fault(u"/api/token/refresh"_s, fault);
    }
    // onSend runs for each request as it goes out; clearing the faults there lets the request
    // retried after the renewal succeed.
    page.network.onSend = [&](const SentRequest &request) {
        if (request.path == u"/api/token/refresh"_s && mendOnRenewal)
            page.server.faults().clear();
    };
    NewsModel model;
    QAbstractItemModelTester tester(model.entries(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setContext(page.context());

    // waitFor runs the event loop until the load's coroutine has finished.
    QCoro::waitFor(model.loadNews());

    QTEST(notices.drained(), "notices");
    QFETCH(bool, stored);
    // A stored answer from the local server holds five entries and four places, all of them shown
    // unfiltered.
    QCOMPARE(page.state.News() != before, stored);
    if (stored) {
        QCOMPARE(page.state.News().size(), size_t(5));
        QCOMPARE(model.places().size(), 4);
        QCOMPARE(shownTitles(model).size(), 5);
    }
}

void TestNews::answerShapes_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QByteArray>("news");
    QTest::addColumn<QByteArray>("places");

    const QByteArray before = R"([{"Titel":"alt"}])";
    const QByteArray placesBefore = R"(["Aula"])";
    // Both keys are needed: "data" holds the entries and the first "info" object's "places" holds
    // the chip choices.
    QTest::newRow("empty list empties the news")
        << QByteArray(R"({"data":[],"info":[{"places":[]}]})") << QStringList{updated} << QByteArray("[]")
        << QByteArray("[]");
    // A single object or a single string is stored as a one-element list.
    QTest::newRow("one entry and one place instead of lists")
        << QByteArray(R"({"data":{"Titel":"neu"},"info":[{"places":"Mensa"}]})") << QStringList{updated}
        << QByteArray(R"([{"Titel":"neu"}])") << QByteArray(R"(["Mensa"])");
    // A missing "data" or "places" makes the whole answer fail: neither the news nor the places
    // are overwritten.
    QTest::newRow("no data: the news stay")
        << QByteArray(R"({"info":[{"places":[]}]})") << QStringList{updateFailed} << before << placesBefore;
    QTest::newRow("no places: the news stay")
        << QByteArray(R"({"data":[],"info":[]})") << QStringList{updateFailed} << before << placesBefore;
}

void TestNews::answerShapes() {
    QFETCH(QByteArray, body);
    // The scripted server answers every request with the body set below, status 200.
    PageFixture page(PageFixture::ScriptedServer);
    page.scripted.setAnswer({200, "application/json", body});
    NoticeLog notices(page.snackBars);
    page.state.setNews(Json::parse(R"([{"Titel":"alt"}])"));
    page.state.setNewsChoice(Json::parse(R"(["Aula"])"));
    NewsModel model;
    QAbstractItemModelTester tester(model.entries(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setContext(page.context());

    QCoro::waitFor(model.loadNews());

    QTEST(notices.drained(), "notices");
    QFETCH(QByteArray, news);
    QFETCH(QByteArray, places);
    QCOMPARE(QByteArray::fromStdString(writeJson(page.state.News())), news);
    QCOMPARE(QByteArray::fromStdString(writeJson(page.state.newsChoice())), places);
    // hasNews follows the stored list, so only the emptied list turns it off.
    QCOMPARE(model.hasNews(), news != "[]");
    // Exactly one request: a 200 whose shape fails is reported as a failure without renewal or
    // retry.
    QCOMPARE(page.scripted.requests().size(), 1);
}

void TestNews::closedPageStoresTheAnswerQuietly() {
    PageFixture page;
    signInWithRefreshToken(page);
    NoticeLog notices(page.snackBars);
    auto model = std::make_unique<NewsModel>();
    model->setContext(page.context());
    // After the news request goes out, a zero-delay timer destroys the model, so it is gone while
    // loadNews still waits for the answer.
    page.network.onSend = [&model](const SentRequest &request) {
        if (request.path == u"/api/news"_s)
            QTimer::singleShot(0, [&model] { model.reset(); });
    };
    // The task returned by loadNews keeps running after its model is destroyed.
    QCoro::waitFor(model->loadNews());
    QVERIFY(!model);
    // The answer is still stored in app state, but no notice is shown for the closed page.
    QCOMPARE(page.state.News().size(), size_t(5));
    QCOMPARE(notices.drained(), QStringList{});
}

QTEST_GUILESS_MAIN(TestNews)
#include "tst_news.moc"
