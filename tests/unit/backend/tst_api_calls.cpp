/*
 * Checks the backend API call wrappers on the wire and their response getters. Each wire row
 * invokes one call against a recording server and compares the exact method, path with query,
 * Authorization header and body text, which pins down how none values, escapes and non-ASCII text
 * are encoded. Getter rows feed a decoded body, or none, to a static accessor and compare the JSON
 * it returns. The last test shows that a second school-list call on the same endpoint is answered
 * without a new request.
 */
#include "backend/api_requests/api_calls.h"
#include "recording_server.h"

#include <QNetworkAccessManager>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

using Invoke = std::function<QCoro::Task<ApiCallResponse>(const BackendEndpoint &)>;
using Getter = std::function<std::optional<Json>(const std::optional<Json> &)>;
// Registers both std::function types so they can serve as QTest data columns and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(Invoke)
Q_DECLARE_METATYPE(Getter)

namespace {

// The expected Authorization value is the scheme, a space and this token, e.g. "Bearer tok".
const QString token = u"tok"_s;

// Makes flag getters fit the Getter signature: a set flag becomes JSON true or false, an unset one
// none.
std::optional<Json> flagAsJson(OptionalFlag flag) {
    return flag ? std::optional<Json>(*flag) : std::nullopt;
}

} // namespace

class TestApiCalls : public QObject {
    Q_OBJECT

private slots:
    void everyCallOnTheWire_data();
    void everyCallOnTheWire();
    void getters_data();
    void getters();
    void schoolListIsFetchedOncePerRun();

private:
    // Shared by every test in the object; each test builds its own ApiManager over it.
    QNetworkAccessManager m_network;
};

void TestApiCalls::everyCallOnTheWire_data() {
    QTest::addColumn<Invoke>("invoke");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("authorization"); // empty: no such header
    QTest::addColumn<QByteArray>("body");          // empty: no body and no content type

    const std::optional<Json> weights =
        Json::parse(R"([{"course1":"12","course2":13,"combinedWeight":1.5,"combinedCourseCounts":true}])");
    const std::optional<Json> settings = Json::parse("[true,true,true,true,false,true,true,false,false]");

    // The body is taken as bytes so non-ASCII expectations can be written as UTF-8 escapes.
    auto row = [](const char *name, Invoke invoke, const char *method, const char *target,
                  const char *authorization, const QByteArray &body) {
        QTest::newRow(name) << invoke << QByteArray(method) << QByteArray(target) << QByteArray(authorization)
                            << body;
    };

    row(
        "login with quote and backslash",
        [](auto &b) {
            // The quote and backslash in the password are escaped in the JSON body, and ü travels
            // as UTF-8 bytes.
            return LoginCall::call(b, u"Kantonsschule Zürich Nord"_s, u"lena@example.ch"_s,
                                   u"pa\"ss\\wort"_s);
        },
        "POST", "/api/token", "",
        "{\"school\":\"Kantonsschule Z\xc3\xbcrich Nord\",\"username\":\"lena@example.ch\","
        "\"password\":\"pa\\\"ss\\\\wort\"}");
    // A none text is sent as the string "null", not JSON null, while an empty string stays empty.
    row(
        "login with none", [](auto &b) { return LoginCall::call(b, std::nullopt, u""_s, std::nullopt); },
        "POST", "/api/token", "", R"({"school":"null","username":"","password":"null"})");
    row(
        "refreshToken", [](auto &b) { return RefreshTokenCall::call(b, u"r-1"_s); }, "POST",
        "/api/token/refresh", "", R"({"refresh":"r-1"})");
    row(
        "logout", [](auto &b) { return LogoutCall::call(b, std::nullopt, u"a"_s, u"r"_s); }, "POST",
        "/api/logout", "", R"({"fcmToken":"null","access":"a","refresh":"r"})");
    row(
        "verifyEmail", [](auto &b) { return VerifyEmailCall::call(b, u"Lena@Example.ch"_s); }, "POST",
        "/api/verifyEmail", "", R"({"email":"Lena@Example.ch"})");
    row(
        "parentLogin",
        [](auto &b) {
            return ParentLoginCall::call(b, u"Gymnasium Münsterplatz"_s, u"lena@example.ch"_s, u"123456"_s);
        },
        "POST", "/api/parent/login", "",
        "{\"school\":\"Gymnasium M\xc3\xbcnsterplatz\",\"email\":\"lena@example.ch\",\"code\":\"123456\"}");
    // A GET with neither body nor Authorization header.
    row(
        "fetchSchools", [](auto &b) { return FetchSchoolsCall::call(b); }, "GET", "/api/schools", "", "");
    // A none device token is sent as the text "null".
    row(
        "sendFCMToken without token", [](auto &b) { return SendFCMTokenCall::call(b, token, std::nullopt); },
        "POST", "/api/deviceId", "Bearer tok", R"({"deviceId":"null","isAndroid":false})");
    // The counters fill forward and backward; without a timestamp argument the query carries
    // timestamp=1.
    row(
        "getTimetable current week",
        [](auto &b) { return GetTimetableCall::call(b, token, u"Bearer"_s, 0, 0); }, "GET",
        "/api/timetable?forward=0&backward=0&version=1.1.9&timestamp=1", "Bearer tok", "");
    // The scheme argument replaces Bearer in the header, and a given timestamp goes into the query
    // unchanged.
    row(
        "getTimetable parent by date",
        [](auto &b) { return GetTimetableCall::call(b, token, u"Custom"_s, 1, 2, 1765666800000000); }, "GET",
        "/api/timetable?forward=1&backward=2&version=1.1.9&timestamp=1765666800000000", "Custom tok", "");
    // None counters appear in the query as the text null.
    row(
        "getTimetable counters none",
        [](auto &b) { return GetTimetableCall::call(b, token, u"Bearer"_s, std::nullopt, std::nullopt); },
        "GET", "/api/timetable?forward=null&backward=null&version=1.1.9&timestamp=1", "Bearer tok", "");
    row(
        "getGrades parent", [](auto &b) { return GetGradesCall::call(b, token, u"Custom"_s); }, "GET",
        "/api/grades", "Custom tok", "");
    row(
        "getSemester", [](auto &b) { return GetSemesterCall::call(b, token); }, "GET", "/api/grades/semester",
        "Bearer tok", "");
    row(
        "editSemester without weights",
        [](auto &b) {
            // None weights become an empty courseWeights array, and the none second semester
            // becomes the text "null".
            return EditSemesterCall::call(b, token, true, u"HS 2026"_s, std::nullopt, u"Jahr 26/27"_s, u""_s,
                                          std::nullopt);
        },
        "POST", "/api/semester/edit", "Bearer tok",
        R"({"isFullYear":true,"semester1":"HS 2026","semester2":"null","fullYearName":"Jahr 26/27","type":"","courseWeights":[]})");
    // A given weights list is embedded as is, keeping each item's kinds: course1 stays text,
    // course2 a number.
    row(
        "editSemester check with weights",
        [weights](auto &b) {
            return EditSemesterCall::call(b, token, true, u"FS 2026"_s, u"HS 2026"_s, u"test"_s,
                                          u"compatibility"_s, weights);
        },
        "POST", "/api/semester/edit", "Bearer tok",
        R"({"isFullYear":true,"semester1":"FS 2026","semester2":"HS 2026","fullYearName":"test","type":"compatibility","courseWeights":[{"course1":"12","course2":13,"combinedWeight":1.5,"combinedCourseCounts":true}]})");
    row(
        "editSemester list that is no list",
        [](auto &b) {
            // A none isFullYear becomes JSON null, unlike none texts, and a weights value that is
            // not an array is sent as an empty array.
            return EditSemesterCall::call(b, token, std::nullopt, u"a"_s, u"b"_s, u"c"_s, u""_s, Json("x"));
        },
        "POST", "/api/semester/edit", "Bearer tok",
        R"({"isFullYear":null,"semester1":"a","semester2":"b","fullYearName":"c","type":"","courseWeights":[]})");
    // The ids stay JSON numbers while the weight stays text.
    row(
        "editCourse",
        [](auto &b) { return EditCourseCall::call(b, token, u"Deutsch"_s, 7, 31, u"1.5"_s, false, u"D"_s); },
        "POST", "/api/course/edit", "Bearer tok",
        R"({"courseName":"Deutsch","courseId":7,"periodId":31,"weight":"1.5","courseCounts":false,"courseShort":"D"})");
    row(
        "addExam with line break and none",
        [](auto &b) {
            // A none courseId becomes JSON null but a none date the text "null"; the line break
            // goes out as \n. The expected literal is split after \xbc because a hex escape would
            // otherwise also swallow the "f" of "fung".
            return AddExamCall::call(b, token, u"Prüfung \"A\""_s, std::nullopt, u""_s, u""_s, true,
                                     u"Zeile 1\nZeile 2"_s, std::nullopt);
        },
        "POST", "/api/exam", "Bearer tok",
        "{\"title\":\"Pr\xc3\xbc"
        "fung \\\"A\\\"\",\"courseId\":null,\"value\":\"\",\"weight\":\"\","
        "\"isStroked\":true,\"notes\":\"Zeile 1\\nZeile 2\",\"date\":\"null\"}");
    row(
        "addExam with a picked date",
        [](auto &b) {
            return AddExamCall::call(b, token, u"T"_s, 7, u"5"_s, u"1.0"_s, false, u""_s, u"12/24/2026"_s);
        },
        "POST", "/api/exam", "Bearer tok",
        R"({"title":"T","courseId":7,"value":"5","weight":"1.0","isStroked":false,"notes":"","date":"12/24/2026"})");
    row(
        "editExam without id and date",
        [](auto &b) {
            // As with addExam, a none id is JSON null and a none date the text "null".
            return EditExamCall::call(b, token, u"T"_s, std::nullopt, u"4.5"_s, u"1"_s, false, u""_s,
                                      std::nullopt);
        },
        "POST", "/api/exam/edit", "Bearer tok",
        R"({"title":"T","id":null,"value":"4.5","weight":"1","isStroked":false,"notes":"","date":"null"})");
    row(
        "deleteExam", [](auto &b) { return DeleteExamCall::call(b, token, 44); }, "POST", "/api/exam/delete",
        "Bearer tok", R"({"id":44})");
    row(
        "getAbsences parent", [](auto &b) { return GetAbsencesCall::call(b, token, u"Custom"_s); }, "GET",
        "/api/absences", "Custom tok", "");
    row(
        "getNews", [](auto &b) { return GetNewsCall::call(b, token, u"Bearer"_s); }, "GET", "/api/news",
        "Bearer tok", "");
    row(
        "getMensaWeekly", [](auto &b) { return GetMensaWeeklyCall::call(b, token, u"Bearer"_s); }, "GET",
        "/api/mensa", "Bearer tok", "");
    // The query value is percent-encoded: the blank as %20 and ü as its two UTF-8 bytes.
    row(
        "getMensaWeeklyNoAuth blank and umlaut",
        [](auto &b) { return GetMensaWeeklyNoAuthCall::call(b, u"Gymnasium Münsterplatz"_s); }, "GET",
        "/api/mensa/noAuth?school=Gymnasium%20M%C3%BCnsterplatz", "", "");
    row(
        "getMensaWeeklyNoAuth none", [](auto &b) { return GetMensaWeeklyNoAuthCall::call(b, std::nullopt); },
        "GET", "/api/mensa/noAuth?school=null", "", "");
    // Without a scheme argument the call uses Bearer.
    row(
        "getDetails without scheme", [](auto &b) { return GetDetailsCall::call(b, token); }, "GET",
        "/api/details", "Bearer tok", "");
    row(
        "getDetails parent", [](auto &b) { return GetDetailsCall::call(b, token, u"Custom"_s); }, "GET",
        "/api/details", "Custom tok", "");
    row(
        "getNotificationStatus", [](auto &b) { return GetNotificationStatusCall::call(b, token); }, "GET",
        "/api/notifications/status", "Bearer tok", "");
    // Here a none flag is sent as JSON null.
    row(
        "manageNotifications",
        [](auto &b) { return ManageNotificationsCall::call(b, token, true, std::nullopt); }, "POST",
        "/api/notifications", "Bearer tok", R"({"timetableNotifications":true,"gradeNotifications":null})");
    row(
        "notificationCustomisation",
        [settings](auto &b) { return NotificationCustomisationCall::call(b, token, settings); }, "POST",
        "/api/notifications/manage", "Bearer tok",
        R"({"settings":[true,true,true,true,false,true,true,false,false]})");
    // None settings become an empty array.
    row(
        "notificationCustomisation none",
        [](auto &b) { return NotificationCustomisationCall::call(b, token, std::nullopt); }, "POST",
        "/api/notifications/manage", "Bearer tok", R"({"settings":[]})");
    row(
        "getParentAccount", [](auto &b) { return GetParentAccountCall::call(b, token); }, "GET",
        "/api/parent/code", "Bearer tok", "");
    // These flags are sent as text, "true", "false" and "null", unlike the JSON values of
    // manageNotifications.
    row(
        "getParentCode on, off, unset",
        [](auto &b) { return GetParentCodeCall::call(b, token, u"Mami"_s, true, false, std::nullopt); },
        "POST", "/api/parent/code", "Bearer tok",
        R"({"name":"Mami","timetable":"true","grades":"false","absences":"null"})");
    // The quotes and the tab are escaped in the body.
    row(
        "feature", [](auto &b) { return FeatureCall::call(b, token, u"Dunkles \"Design\"\tbitte"_s); },
        "POST", "/api/feature", "Bearer tok", R"({"description":"Dunkles \"Design\"\tbitte"})");
    row(
        "bug", [](auto &b) { return BugCall::call(b, token, std::nullopt); }, "POST", "/api/bugs",
        "Bearer tok", R"({"description":"null"})");
    // No token is sent; the version goes into the query.
    row(
        "updateCheck", [](auto &b) { return UpdateCheckCall::call(b); }, "GET",
        "/api/update/check?version=1.1.9", "", "");
}

// Every call, answered with 200 by the recording server, must send exactly one request;
// Content-Type appears only with a body, no Cookie is sent, and any body must parse as JSON.
void TestApiCalls::everyCallOnTheWire() {
    QFETCH(Invoke, invoke);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, authorization);
    QFETCH(QByteArray, body);

    RecordingServer server;
    ApiManager api(m_network);
    const ApiCallResponse response =
        QCoro::waitFor(invoke(BackendEndpoint{&api, QString::fromLatin1(server.baseUrl())}));
    QCOMPARE(response.statusCode, 200);
    QCOMPARE(server.requests().size(), 1);
    const RecordingServer::Request &request = server.requests().first();
    QCOMPARE(request.method, method);
    QCOMPARE(request.target, target);
    QCOMPARE(request.hasHeader("Authorization"), !authorization.isEmpty());
    QCOMPARE(request.header("Authorization"), authorization);
    QCOMPARE(request.body, body);
    QCOMPARE(request.header("Content-Type"),
             body.isEmpty() ? QByteArray() : QByteArray("application/json; charset=utf-8"));
    QVERIFY(!request.hasHeader("Cookie"));
    if (!body.isEmpty())
        QVERIFY(parseJson(request.body).has_value());
}

// Expected values are compact JSON text, compared with the output of writeJson.
void TestApiCalls::getters_data() {
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<QByteArray>("body");     // empty: no body
    QTest::addColumn<QByteArray>("expected"); // JSON text, empty: none

    auto row = [](const char *name, Getter getter, const QByteArray &body, const QByteArray &expected) {
        QTest::newRow(name) << getter << body << expected;
    };
    // Wraps the school-name list in a JSON array to fit the Getter signature; no list gives none.
    const auto schools = [](const std::optional<Json> &b) -> std::optional<Json> {
        const std::optional<QStringList> names = FetchSchoolsCall::schoolsName(b);
        if (!names)
            return std::nullopt;
        Json list = Json::array();
        for (const QString &name : *names)
            list.push_back(name.toStdString());
        return list;
    };
    row("refresh", &LoginCall::refresh, R"({"access":"a","refresh":"r"})", R"("r")");
    // A null refresh value gives none rather than JSON null.
    row("refresh null", &LoginCall::refresh, R"({"refresh":null})", "");
    row("access of no body", &RefreshTokenCall::access, "", "");
    // Items without a name are skipped, while an empty list gives none rather than an empty array,
    // as the next row shows.
    row("school names skip items without name", schools,
        R"({"schools":[{"name":"A"},{"id":2},{"name":"B"}]})", R"(["A","B"])");
    row("school names of an empty list", schools, R"({"schools":[]})", "");
    row("school names of no body", schools, "", "");
    row("timetable unchanged", &GetTimetableCall::timetable, R"({"data":{"Monday":[[{"a":1}]]}})",
        R"({"Monday":[[{"a":1}]]})");
    row("semesters", &GetSemesterCall::semester, R"({"semesters":[{"info":{}}]})", R"([{"info":{}}])");
    // A single object under absences is wrapped into a one-item list.
    row("one absence becomes a list", &GetAbsencesCall::absences, R"({"data":{"absences":{"Datum":"1"}}})",
        R"([{"Datum":"1"}])");
    row("absences absent", &GetAbsencesCall::absences, R"({"data":{}})", "");
    row("other unchanged", &GetAbsencesCall::other, R"({"data":{"other":{"x":1}}})", R"({"x":1})");
    row("absence info", &GetAbsencesCall::absenceInfo, R"({"info":{"total":3}})", R"({"total":3})");
    row("news list", &GetNewsCall::news, R"({"data":[{"Titel":"a"}]})", R"([{"Titel":"a"}])");
    // Only the first item of the data list is returned, and an empty list gives none.
    row("details first item", &GetDetailsCall::details, R"({"data":[{"Vorname":"Lena"},{}]})",
        R"({"Vorname":"Lena"})");
    row("details of an empty list", &GetDetailsCall::details, R"({"data":[]})", "");
    row(
        "timetable flag", [](auto &b) { return flagAsJson(GetNotificationStatusCall::timetableStatus(b)); },
        R"({"timetable":false,"grades":true})", "false");
    row(
        "grade flag missing", [](auto &b) { return flagAsJson(GetNotificationStatusCall::gradeStatus(b)); },
        R"({"timetable":false})", "");
    row(
        "update soon", [](auto &b) { return flagAsJson(UpdateCheckCall::isUpdateSoon(b)); },
        R"({"isUpdateSoon":true})", "true");
    // A flag stored as text reads as unset; only JSON booleans count.
    row(
        "update required as text is none",
        [](auto &b) { return flagAsJson(UpdateCheckCall::isUpdateRequired(b)); },
        R"({"isUpdateRequired":"true"})", "");
}

void TestApiCalls::getters() {
    QFETCH(Getter, getter);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, expected);

    // An empty body column gives the getter none rather than the result of parsing empty text.
    const std::optional<Json> value = getter(body.isEmpty() ? std::nullopt : parseJson(body));
    QCOMPARE(value.has_value(), !expected.isEmpty());
    if (value)
        QCOMPARE(QByteArray::fromStdString(writeJson(*value)), expected);
}

// The server answers only the first call; the second gets the same decoded body without a request,
// so the list is kept after the first fetch.
void TestApiCalls::schoolListIsFetchedOncePerRun() {
    RecordingServer server;
    server.setAnswer({200, "application/json", R"({"schools":[{"name":"Gymnasium Münsterplatz"}]})"});
    ApiManager api(m_network);
    const BackendEndpoint backend{&api, QString::fromLatin1(server.baseUrl())};
    const ApiCallResponse first = QCoro::waitFor(FetchSchoolsCall::call(backend));
    const ApiCallResponse second = QCoro::waitFor(FetchSchoolsCall::call(backend));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(FetchSchoolsCall::schoolsName(second.decodedBody), QStringList{u"Gymnasium Münsterplatz"_s});
    QCOMPARE(writeJson(*first.decodedBody), writeJson(*second.decodedBody));
}

QTEST_GUILESS_MAIN(TestApiCalls)
#include "tst_api_calls.moc"
