/*
 * Tests the first-load page, which fetches timetable, grades, absences, details and semesters,
 * stores each answer, and then moves to the home route. The student test checks request order, the
 * bearer scheme, the interleaved call and store events, and which state fields change or stay. The
 * parent test expects the custom scheme and four requests only. The fault tests show that failed,
 * malformed, dropped or hanging answers store nothing, yet the load still ends at home. Two
 * helpers run the load against the dev backend or against a recording server that answers every
 * request the same way.
 */
#include "fullfetch_page_model.h"
#include "page_fixture.h"
#include "recording_server.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Registers Fault so it can be used as a data column in QTest tables.
Q_DECLARE_METATYPE(Fault)

namespace {

// The six backend paths a student's load touches, in the order they are requested.
const QStringList schoolPaths{u"/api/timetable"_s, u"/api/grades"_s,          u"/api/absences"_s,
                              u"/api/details"_s,   u"/api/grades/semester"_s, u"/api/deviceId"_s};

// Gets a real access token of the right session kind from the dev backend, then runs the load to
// its end synchronously.
void runLoad(PageFixture &f, bool parental) {
    f.state.setAccess(f.server.tokens().signIn(parental ? SessionKind::Parent : SessionKind::Student).access);
    FullfetchPageModel model;
    model.setContext(f.context());
    model.setIsParentalLogin(parental);
    model.start();
    QCoro::waitFor(model.load());
}

// A student's load against a backend that gives every request the same successful answer; the
// number of requests it got.
qsizetype loadWithEveryAnswer(PageFixture &f, const QByteArray &body) {
    // A separate server gives the same body to every request; pointing only this context's base
    // URL at it leaves the fixture's backend untouched.
    RecordingServer server;
    server.setAnswer({.body = body});
    AppContext context = f.context();
    context.backend.baseUrl = QString::fromLatin1(server.baseUrl());
    FullfetchPageModel model;
    model.setContext(context);
    model.start();
    QCoro::waitFor(model.load());
    // The number of requests the server got, used by callers to check that every step still asked.
    return server.requests().size();
}

// The fields that the load never writes, as they stand.
Json untouchedFields(const Json &state) {
    // Collects the fields that the load must never write, so a before/after comparison of them
    // catches any stray write.
    return Json{{"Delays", state.at("Delays")},
                {"TimetableLandscape", state.at("TimetableLandscape")},
                {"timetableDates", state.at("timetableDates")}};
}

} // namespace

class TestFullfetchPageModel : public QObject {
    Q_OBJECT

private slots:
    void studentLoadsEverythingInOrder() {
        PageFixture f;
        const Json before = f.storedState();
        runLoad(f, false);
        // The five reads go out in this order before the device id is posted, each with the Bearer
        // scheme of a student token.
        QCOMPARE(f.network.sentTexts(),
                 (QStringList{u"GET /api/timetable Bearer"_s, u"GET /api/grades Bearer"_s,
                              u"GET /api/absences Bearer"_s, u"GET /api/details Bearer"_s,
                              u"GET /api/grades/semester Bearer"_s, u"POST /api/deviceId Bearer"_s}));
        const QString call = u"FullfetchPage_backend_call"_s;
        const QString store = u"FullfetchPage_update_app_state"_s;
        // Each backend call is followed by its store event for the five reads. The permission
        // request and custom action come next, then the device id's call and store, and finally
        // the navigation.
        QCOMPARE(
            f.sink.events,
            (QStringList{u"screen_view"_s, u"FULLFETCH_FullfetchPage_ON_INIT_STATE"_s, call, store, call,
                         store, call, store, call, store, call, store, u"FullfetchPage_request_permissions"_s,
                         u"FullfetchPage_custom_action"_s, call, store, u"FullfetchPage_navigate_to"_s}));

        const Json after = f.storedState();
        QVERIFY(after.at("TimetableResponse").contains("Monday"));
        QVERIFY(after.at("TimetableResponse").at("Monday").at(0).is_array());
        QVERIFY(after.at("Absences").is_array() && !after.at("Absences").empty());
        QCOMPARE_JSON(after.at("PersonalInfo").at("Vorname"), "Lena");
        QVERIFY(after.at("semester").is_array());
        // The dev backend's grades differ from the defaults, so this shows the grades answer was
        // stored.
        QVERIFY(after.at("Grades") != before.at("Grades"));
        QCOMPARE_JSON(after.at("isNotFirstStart"), true);
        QCOMPARE_JSON(untouchedFields(after), untouchedFields(before));
        // The home route is opened with isLoaded=false whatever the load achieved.
        QCOMPARE(f.router.location(), u"/homePage?isLoaded=false"_s);
    }

    void parentLoadUsesTheCustomSchemeAndSkipsTheStudentSteps() {
        PageFixture f;
        runLoad(f, true);
        // A parent's token uses the Custom scheme, and the semester and device id requests are not
        // sent.
        QCOMPARE(f.network.sentTexts(),
                 (QStringList{u"GET /api/timetable Custom"_s, u"GET /api/grades Custom"_s,
                              u"GET /api/absences Custom"_s, u"GET /api/details Custom"_s}));
        QVERIFY(!f.sink.events.contains(u"FullfetchPage_request_permissions"_s));
        // Semester data stays at its null default because the parent load never asks for it.
        QCOMPARE_JSON(f.state.semester(), Json());
        QVERIFY(f.state.isNotFirstStart());
        QCOMPARE(f.router.location(), u"/homePage?isLoaded=false"_s);
    }

    void everyFailedRequestStillEndsOnTheHomeRoute_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("requests");
        // A 500 answer still lets every step ask in turn, so all six requests go out.
        QTest::newRow("500") << Fault{.status = 500} << 6;
        // 200 with a body that is no JSON: nothing of the expected shape.
        QTest::newRow("unreadable answers") << Fault{.malformed = true} << 6;
        // No answer at all: the steps after the first are passed over without asking.
        QTest::newRow("no connection") << Fault{.drop = true} << 1;
        // With the 200 ms transfer timeout set below, a five-minute delay acts like a dropped
        // connection: only the first request is sent.
        QTest::newRow("backend hangs") << Fault{.delay = std::chrono::minutes(5)} << 1;
    }

    void everyFailedRequestStillEndsOnTheHomeRoute() {
        QFETCH(Fault, fault);
        QFETCH(int, requests);
        PageFixture f;
        // Keeps the hanging case short; the timeout is what ends the first request.
        f.api.setTransferTimeout(std::chrono::milliseconds(200));
        for (const QString &path : schoolPaths)
            f.fault(path, fault);
        // Pushing another route first makes the row count check below show that the home route
        // replaced the stack rather than being pushed on top.
        f.router.pushNamed(u"Login"_s);
        Json expected = f.storedState();
        runLoad(f, false);
        // Only the token that runLoad set and the first-start flag may differ from the state
        // before the load.
        expected["access"] = f.state.access().toStdString();
        expected["isNotFirstStart"] = true;
        // A failed or unreadable answer stores nothing; the load goes on to its end.
        QCOMPARE_JSON(f.storedState(), expected);
        QCOMPARE(f.network.sentTexts().size(), requests);
        QCOMPARE(f.router.location(), u"/homePage?isLoaded=false"_s);
        QCOMPARE(f.router.rowCount(), 1);
    }

    // Each body is a successful answer whose shape fits none of the steps.
    void answersThatDoNotFitStoreNothing_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("lists where maps belong")
            << QByteArray(R"({"data": [1, 2], "info": {"activeIndex": 1}})");
        QTest::newRow("tab index not a whole number")
            << QByteArray(R"({"data": {"Monday": []}, "info": {"activeIndex": 1.5}})");
        QTest::newRow("a text") << QByteArray(R"("none")");
        QTest::newRow("texts where lists belong") << QByteArray(
            R"({"data": {"absences": "none", "Monday": "none"}, "info": {}, "semesters": "none"})");
        // An empty body is also a success with nothing usable.
        QTest::newRow("no body") << QByteArray();
    }

    // Every answer is a success that fits no step: nothing is stored, and the load still ends on
    // the home route.
    void answersThatDoNotFitStoreNothing() {
        QFETCH(QByteArray, body);
        PageFixture f;
        Json expected = f.storedState();
        // All six requests still go out even though none of their answers can be stored.
        QCOMPARE(loadWithEveryAnswer(f, body), 6);
        expected["isNotFirstStart"] = true;
        QCOMPARE_JSON(f.storedState(), expected);
        QCOMPARE(f.router.location(), u"/homePage?isLoaded=false"_s);
    }

    // Each row gives a timetable body, the tab index it must yield, and the exact JSON the load
    // must store.
    void timetableAnswersThatFit_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("stored");
        // Keys other than weekdays inside data are stored as they come, beside the weekday keys.
        QTest::newRow("keys beside the weekdays")
            << QByteArray(
                   R"({"data": {"Monday": [[{"title": "A"}]], "info": {"week": 51}}, "info": {"activeIndex": 1}})")
            << 1 << QByteArray(R"({"Monday":[[{"title":"A"}]],"info":{"week":51}})");
        // 2.0 counts as a whole number and is taken as tab index 2, while 1.5 in the data above is
        // refused.
        QTest::newRow("tab index 2.0")
            << QByteArray(R"({"data": {"Monday": [[{"title": "A"}]]}, "info": {"activeIndex": 2.0}})") << 2
            << QByteArray(R"({"Monday":[[{"title":"A"}]]})");
    }

    void timetableAnswersThatFit() {
        QFETCH(QByteArray, body);
        PageFixture f;
        loadWithEveryAnswer(f, body);
        // QTEST compares the value with the column of the same name in the current data row.
        QTEST(f.state.timetableInitialTabIndex(), "index");
        QTEST(QByteArray::fromStdString(writeJson(f.state.TimetableResponse())), "stored");
    }
};

QTEST_MAIN(TestFullfetchPageModel)
#include "tst_fullfetch_page_model.moc"
