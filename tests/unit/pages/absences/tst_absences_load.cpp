// The absences tab's load against the local backend and its fault switches.
#include "absences_model.h"
#include "app_state.h"
#include "load_test_support.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroTask>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Expected NoticeLog entries as text, duration in ms and background. updated4s follows a success
// on the first try and updated1s a success after a renewal. reloading is shown as the renewal
// starts. updateFailed follows a failed repeat, and failed follows a refused renewal or an
// unreadable answer.
const QString updated4s = u"Absenzen aktualisiert!|4000|#4c02fff4"_s;
const QString updated1s = u"Absenzen aktualisiert!|1400|#4c02fff4"_s;
const QString reloading = u"Neu Laden...|2000|#5cff5100"_s;
const QString failed = u"Fehlgeschlagen|4000|#ffe65454"_s;
const QString updateFailed = u"Update Failed|4000|#ffe65454"_s;

// Seeded before each load; keepsStoredData compares against these values to tell whether the load
// wrote anything.
const Json storedAbsences = Json::parse(R"([{"Kurs_Anlass":"alt","isExcused":true}])");
const Json storedDelays = Json::parse(R"([{"Kurs_Anlass":"alt","isJokerday":true,"isSchoolEvent":false}])");
const Json storedInfo = Json::parse(R"({"total":1})");

// Builds a page signed in with both tokens and seeds the stored values. The request hook records
// the Authorization header of each absences request and runs onRenewal when the token refresh is
// sent.
struct LoadFixture {
    LoadFixture() {
        signInWithRefreshToken(page);
        page.state.setAbsences(storedAbsences);
        page.state.setDelays(storedDelays);
        page.state.setAbsenceInfo(storedInfo);
        model.setContext(page.context());
        // The hook fires as the refresh request is sent, before the repeated absences request, so
        // onRenewal can change the server's faults in time for the repeat.
        page.network.onSend = [this](const SentRequest &request) {
            if (request.path == u"/api/absences"_s)
                absenceRequests.append(request.authorization);
            else if (request.path == u"/api/token/refresh"_s && onRenewal)
                onRenewal();
        };
    }

    bool keepsStoredData() const {
        return page.state.Absences() == storedAbsences && page.state.Delays() == storedDelays &&
               page.state.AbsenceInfo() == storedInfo;
    }

    // Members are built in declaration order. page must come first, because notices uses its snack
    // bars and the testers use the model's lists. setContext runs in the constructor body, after
    // the testers are attached.
    PageFixture page;
    NoticeLog notices{page.snackBars};
    AbsencesModel model;
    QAbstractItemModelTester absencesTester{model.absences(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester othersTester{model.others(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest};
    QList<QByteArray> absenceRequests;
    std::function<void()> onRenewal;
};

// Builds a fault that sets only the HTTP status.
Fault statusFault(int status) {
    Fault fault;
    fault.status = status;
    return fault;
}

} // namespace

class TestAbsencesLoad : public QObject {
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
    void answerShapes_data();
    void answerShapes();
    void eventsInOrder();
    void parentalModeUsesTheCustomScheme();
    void spinnerOnlyDuringTheFirstRequest();
    void closedPageStoresTheAnswerQuietly();
    void accessDeniedStaysForThePage();
    void layoutBySize_data();
    void layoutBySize();
    void eachLayoutKeepsItsTab();
};

void TestAbsencesLoad::outcomes_data() {
    // Each row fixes the absences fault, what happens at renewal, the expected notices, whether
    // the stored data changes, the access flag and the number of absences requests sent.
    QTest::addColumn<QString>("fault"); // on "/api/absences": a status, "drop", "malformed" or "denied"
    QTest::addColumn<QString>("afterRenewal"); // what the renewal changes: "", "mend", "deny", "refuse"
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("hasAccess");
    QTest::addColumn<int>("requests");

    QTest::newRow("200: both lists and the summary") << ""
                                                     << "" << QStringList{updated4s} << true << true << 1;
    QTest::newRow("404: access denied") << "denied"
                                        << "" << QStringList{} << false << false << 1;
    // "mend" clears the faults at renewal, so the repeated request succeeds.
    QTest::newRow("500, renewal, 200") << "500"
                                       << "mend" << QStringList{reloading, updated1s} << true << true << 2;
    // With no change at renewal the fault remains, so the repeat also fails and nothing is stored.
    QTest::newRow("500, renewal, 500") << "500"
                                       << "" << QStringList{reloading, updateFailed} << false << true << 2;
    // The repeat is denied after the renewal, yet the access flag stays true, and the notices
    // match a plain failure.
    QTest::newRow("500, renewal, 404 fails without the card")
        << "500"
        << "deny" << QStringList{reloading, updateFailed} << false << true << 2;
    // A refused renewal means the absences request is not repeated.
    QTest::newRow("401, renewal refused: no repeat")
        << "401"
        << "refuse" << QStringList{reloading, failed} << false << true << 1;
    // A dropped connection is handled like a server error: renew, then repeat.
    QTest::newRow("no connection, renewal, 200")
        << "drop"
        << "mend" << QStringList{reloading, updated1s} << true << true << 2;
    // An unreadable 200 answer is not renewed or repeated.
    QTest::newRow("200 that is not JSON: no renewal") << "malformed"
                                                      << "" << QStringList{failed} << false << true << 1;
}

void TestAbsencesLoad::outcomes() {
    QFETCH(QString, fault);
    QFETCH(QString, afterRenewal);
    LoadFixture f;
    Fault absencesFault;
    // "denied" uses the server's denied areas rather than a Fault.
    if (fault == u"denied"_s) {
        f.page.server.state().deniedAreas.insert(u"absences"_s);
    } else if (!fault.isEmpty()) {
        // toInt gives 0 for "drop" and "malformed", so those two clear the status and keep only
        // their own flag.
        absencesFault.status = fault.toInt();
        absencesFault.drop = fault == u"drop"_s;
        absencesFault.malformed = fault == u"malformed"_s;
        if (fault == u"drop"_s || fault == u"malformed"_s)
            absencesFault.status.reset();
        f.page.fault(u"/api/absences"_s, absencesFault);
    }
    // "refuse" makes the refresh endpoint answer 500.
    if (afterRenewal == u"refuse"_s)
        f.page.fault(u"/api/token/refresh"_s, statusFault(500));
    // f is captured by reference and afterRenewal by copy; the lambda runs only when a refresh
    // request is sent.
    f.onRenewal = [&f, afterRenewal] {
        if (afterRenewal == u"mend"_s || afterRenewal == u"deny"_s)
            f.page.server.faults().clear();
        if (afterRenewal == u"deny"_s)
            f.page.server.state().deniedAreas.insert(u"absences"_s);
    };

    QCoro::waitFor(f.model.loadAbsences());

    QTEST(f.notices.drained(), "notices");
    QFETCH(bool, stored);
    // stored is true when the state no longer equals the seeded values.
    QCOMPARE(!f.keepsStoredData(), stored);
    if (stored) {
        // The local backend answers with three absences, three delays and the summary below.
        QCOMPARE(f.page.state.Absences().size(), size_t(3));
        QCOMPARE(f.page.state.Delays().size(), size_t(3));
        QCOMPARE_JSON(
            f.page.state.AbsenceInfo(),
            Json::parse(R"({"total":3,"absencesExcused":1,"absencesOpen":2,"delays":1,"jokerdays":1,)"
                        R"("schoolEvents":1})"));
        // The page shows what was stored.
        QCOMPARE(f.model.absences()->rowCount(), 3);
        // The first summary row's value is the total, 3.
        QCOMPARE(f.model.summaryRows().first().toMap().value(u"value"_s).toString(), u"3"_s);
    }
    QTEST(f.model.hasAbsenceAccess(), "hasAccess");
    // One request, or two when the request is repeated after a renewal.
    QTEST(int(f.absenceRequests.size()), "requests");
    // The loading flag is cleared at the end of every outcome.
    QVERIFY(!f.model.isLoading());
}

// Each body is answered with status 200 by the scripted server; the rows check which answer shapes
// get stored.
void TestAbsencesLoad::answerShapes_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QByteArray>("absences"); // stored afterwards
    QTest::addColumn<QByteArray>("delays");
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QStringList>("summary"); // the six values shown

    const QByteArray before = QByteArray::fromStdString(writeJson(storedAbsences));
    const QByteArray beforeDelays = QByteArray::fromStdString(writeJson(storedDelays));
    const QByteArray beforeInfo = QByteArray::fromStdString(writeJson(storedInfo));
    const QStringList oneTotal{u"1"_s, u"null"_s, u"null"_s, u"null"_s, u"null"_s, u"null"_s};
    const QStringList nulls(6, u"null"_s);

    // A single object in place of the list is stored as a one-element list, and only the total in
    // the summary has a value.
    QTest::newRow("one object instead of a list")
        << QByteArray(R"({"data":{"absences":{"Kurs_Anlass":"Chemie"},"other":[]},"info":{"total":1}})")
        << QStringList{updated4s} << QByteArray(R"([{"Kurs_Anlass":"Chemie"}])") << QByteArray("[]")
        << QByteArray(R"({"total":1})") << oneTotal;
    // A missing info is stored as null, and all six summary values read "null".
    QTest::newRow("no summary: null everywhere")
        << QByteArray(R"({"data":{"absences":[],"other":[]}})") << QStringList{updated4s} << QByteArray("[]")
        << QByteArray("[]") << QByteArray("null") << nulls;
    // A missing other list fails the load and leaves all three stored values untouched. The
    // summary keeps the seeded total 1.
    QTest::newRow("no list of other events: nothing stored")
        << QByteArray(R"({"data":{"absences":[]},"info":{"total":0}})") << QStringList{failed} << before
        << beforeDelays << beforeInfo << oneTotal;
    // A null absences list is handled like a missing list.
    QTest::newRow("absences null: nothing stored")
        << QByteArray(R"({"data":{"absences":null,"other":[]}})") << QStringList{failed} << before
        << beforeDelays << beforeInfo << oneTotal;
    // An answer without data also fails the load, even though it carries its own info.
    QTest::newRow("no data at all: nothing stored")
        << QByteArray(R"({"info":{"total":9}})") << QStringList{failed} << before << beforeDelays
        << beforeInfo << oneTotal;
}

void TestAbsencesLoad::answerShapes() {
    QFETCH(QByteArray, body);
    // In ScriptedServer mode the page talks to the scripted server, which answers with the body
    // set on the next line.
    PageFixture page(PageFixture::ScriptedServer);
    page.scripted.setAnswer({200, "application/json", body});
    NoticeLog notices(page.snackBars);
    page.state.setAbsences(storedAbsences);
    page.state.setDelays(storedDelays);
    page.state.setAbsenceInfo(storedInfo);
    AbsencesModel model;
    QAbstractItemModelTester absencesTester(model.absences(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester othersTester(model.others(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setContext(page.context());

    QCoro::waitFor(model.loadAbsences());

    QTEST(notices.drained(), "notices");
    QFETCH(QByteArray, absences);
    QFETCH(QByteArray, delays);
    QFETCH(QByteArray, info);
    QCOMPARE(QByteArray::fromStdString(writeJson(page.state.Absences())), absences);
    QCOMPARE(QByteArray::fromStdString(writeJson(page.state.Delays())), delays);
    QCOMPARE(QByteArray::fromStdString(writeJson(page.state.AbsenceInfo())), info);
    // Persisted as the stored value's JSON text, "null" included.
    QCOMPARE(QByteArray::fromStdString(writeJson(page.storedState().at("AbsenceInfo"))), info);
    QStringList summary;
    for (const QVariant &row : model.summaryRows())
        summary.append(row.toMap().value(u"value"_s).toString());
    QTEST(summary, "summary");
    // A successful answer is never renewed or repeated.
    QCOMPARE(page.scripted.requests().size(), 1);
}

void TestAbsencesLoad::eventsInOrder() {
    LoadFixture f;
    // The first request fails with 500, and clearing the faults at renewal lets the repeat
    // succeed, so the event list covers both attempts.
    f.page.fault(u"/api/absences"_s, statusFault(500));
    f.onRenewal = [&f] { f.page.server.faults().clear(); };
    // Clearing the sink drops the events from setting up the fixture.
    f.page.sink.clear();
    QCoro::waitFor(f.model.loadAbsences());
    QStringList events = f.page.sink.events;
    // The renewal's own events and the device-token upload it starts are not the page's.
    events.removeIf(
        [](const QString &name) { return !name.contains(u"Absences"_s) && !name.contains(u"ABSENCES"_s); });
    // The second backend call is the repeat after the renewal; only after it come the state update
    // and the notice.
    QCOMPARE(events, (QStringList{u"ABSENCES_PAGE_Absences_ON_INIT_STATE"_s, u"Absences_update_page_state"_s,
                                  u"Absences_backend_call"_s, u"Absences_update_page_state"_s,
                                  u"Absences_action_block"_s, u"Absences_backend_call"_s,
                                  u"Absences_update_app_state"_s, u"Absences_show_snack_bar"_s}));
}

void TestAbsencesLoad::parentalModeUsesTheCustomScheme() {
    LoadFixture f;
    // In parental mode the requests carry a "Custom " Authorization header, and the notices are
    // reloading and then failed with only the one request.
    f.page.state.setIsParentalMode(true);
    f.page.fault(u"/api/absences"_s, statusFault(500));
    QCoro::waitFor(f.model.loadAbsences());
    // A parent session is not renewed, so the one request is all.
    QCOMPARE(f.absenceRequests.size(), 1);
    QVERIFY(f.absenceRequests.first().startsWith("Custom "));
    QCOMPARE(f.notices.drained(), (QStringList{reloading, failed}));

    // With the fault cleared, a second load succeeds, still with the "Custom " header, and stores
    // the three absences.
    f.page.server.faults().clear();
    QCoro::waitFor(f.model.loadAbsences());
    QCOMPARE(f.absenceRequests.size(), 2);
    QVERIFY(f.absenceRequests.last().startsWith("Custom "));
    QCOMPARE(f.page.state.Absences().size(), size_t(3));
}

void TestAbsencesLoad::spinnerOnlyDuringTheFirstRequest() {
    LoadFixture f;
    f.page.fault(u"/api/absences"_s, statusFault(500));
    QList<bool> loadingAtRequest;
    // Replacing the hook stops the fixture's recording and renewal callback, so the fault stays
    // and the repeat also fails. The hook notes the loading flag at each absences request.
    f.page.network.onSend = [&](const SentRequest &request) {
        if (request.path == u"/api/absences"_s)
            loadingAtRequest.append(f.model.isLoading());
    };
    QCoro::waitFor(f.model.loadAbsences());
    // The flag is true for the first request and false for the repeat.
    QCOMPARE(loadingAtRequest, (QList<bool>{true, false}));
    QVERIFY(!f.model.isLoading());
}

void TestAbsencesLoad::closedPageStoresTheAnswerQuietly() {
    LoadFixture f;
    // A model of its own, so it can be destroyed during the load.
    auto model = std::make_unique<AbsencesModel>();
    model->setContext(f.page.context());
    // A zero timer destroys the model right after the absences request is sent, while the load is
    // still running.
    f.page.network.onSend = [&](const SentRequest &request) {
        if (request.path == u"/api/absences"_s)
            QTimer::singleShot(0, [&model] { model.reset(); });
    };
    QCoro::Task<LoadOutcome> load = model->loadAbsences();
    QCoro::waitFor(std::move(load));
    // The load still stores the answer in the app state but shows no notice.
    QVERIFY(!model);
    QCOMPARE(f.page.state.Absences().size(), size_t(3));
    QCOMPARE(f.notices.drained(), QStringList{});
}

void TestAbsencesLoad::accessDeniedStaysForThePage() {
    LoadFixture f;
    f.page.server.state().deniedAreas.insert(u"absences"_s);
    QCoro::waitFor(f.model.loadAbsences());
    // The second load runs with access restored, and the access flag still stays false.
    f.page.server.state().deniedAreas.clear();
    QCoro::waitFor(f.model.loadAbsences());
    QVERIFY(!f.model.hasAbsenceAccess());
}

// With a height above 500 the layout is wide at any width shown here. At height 450, width 900
// gives the compact layout and width 1001 the wide one.
void TestAbsencesLoad::layoutBySize_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("wide");
    QTest::newRow("narrow and high") << QSize(400, 800) << true;
    QTest::newRow("wide and high") << QSize(1280, 800) << true;
    QTest::newRow("narrow and low") << QSize(900, 450) << false;
    QTest::newRow("wide and low") << QSize(1001, 450) << true;
    QTest::newRow("just higher than 500") << QSize(999, 501) << true;
}

void TestAbsencesLoad::layoutBySize() {
    QFETCH(QSize, size);
    AbsencesModel model;
    QTEST(model.isWideLayout(size.width(), size.height()), "wide");
}

void TestAbsencesLoad::eachLayoutKeepsItsTab() {
    AbsencesModel model;
    // The wide and compact layouts have separate tab controllers, so setting the wide one to 1
    // leaves the compact one at 0.
    QCOMPARE(model.wideTabController()->index(), 0);
    model.wideTabController()->setIndex(1);
    QCOMPARE(model.compactTabController()->index(), 0);
}

QTEST_GUILESS_MAIN(TestAbsencesLoad)
#include "tst_absences_load.moc"
