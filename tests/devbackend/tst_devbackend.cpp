/*
 * Exercises the local development backend over real HTTP. Before each test, init starts a fresh
 * DevBackend on a free loopback port with a clock read from m_now, and cleanup tears it down
 * afterwards. Tests drive the server through the app's API call classes and check both the answers
 * and m_server->state(). The /__control/ endpoints, reached through control, switch faults, holds,
 * per-area denial and token expiry. restart swaps in a new server tied to a state file, which is
 * used to test persistence and the refusal of unusable files.
 */
#include "backend/api_requests/api_calls.h"
#include "dev_backend.h"
#include "grade_book.h"
#include "timetable_sample.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Both sides are serialised with writeJson, so a failure prints readable JSON. Wrapping expected
// in Json lets plain literals be compared.
#define QCOMPARE_JSON(actual, expected)                                                                      \
    QCOMPARE(QByteArray::fromStdString(writeJson(actual)),                                                   \
             QByteArray::fromStdString(writeJson(Json(expected))))

namespace {

const QString school = u"Gymnasium Münsterplatz"_s;
const QString email = u"lena.meier@gymi-muensterplatz.ch"_s;
const QString password = u"Tafelo-Demo-2026"_s;

// Blocks until the call completes by running an event loop in QCoro::waitFor, so each test reads
// top to bottom.
ApiCallResponse run(QCoro::Task<ApiCallResponse> task) {
    return QCoro::waitFor(std::move(task));
}

// A missing body or path gives a null Json, so a following is_string() or comparison fails the
// check instead of throwing.
Json at(const std::optional<Json> &body, std::string_view path) {
    return readField(body, path).value_or(Json());
}

// Stops at the first lesson, on any day, whose flag is true. A lesson without the flag counts as
// false.
bool anyLesson(const Json &week, const char *flag) {
    for (const auto &[day, lessons] : week.items())
        for (const Json &lesson : lessons)
            if (lesson.value(flag, false))
                return true;
    return false;
}

} // namespace

class TestDevBackend : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyCallAnswersAsThePagesRead();
    void parentSeesOnlySharedAreas();
    void expiredAccessTokenIsRenewed();
    void noAccessSwitchPerArea();
    void examDatesAreKeptInIsoForm_data();
    void examDatesAreKeptInIsoForm();
    void faultSwitchesOverHttp_data();
    void faultSwitchesOverHttp();
    void heldRequestAnswersOnlyWhenReleased();
    void weekTableHoldsEveryEntryOfTheDayLists();
    void writesAndSessionsOutliveARestart();
    void stateFileIsWrittenOnlyWhenSomethingChanged();
    void unusableStateFileIsRefused_data();
    void unusableStateFileIsRefused();

private:
    QString signIn();
    ApiCallResponse control(const char *action, const Json &body);
    ApiCallResponse post(const QString &path, const Json &body);
    void restart(const QString &stateFile);

    QDateTime m_now;
    QNetworkAccessManager m_network;
    std::unique_ptr<DevBackend> m_server;
    std::unique_ptr<ApiManager> m_api;
    BackendEndpoint m_backend;
};

void TestDevBackend::init() {
    // Monday 14 December 2026, during the second lesson.
    m_now = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
    DevBackendOptions options;
    options.tokenLifetime = std::chrono::seconds(600);
    options.clock = [this] { return m_now; };
    m_server = std::make_unique<DevBackend>(options);
    // Port 0 asks for any free port, and a result of 0 means listening failed.
    QVERIFY(m_server->listenOnLoopback(0) != 0);
    m_api = std::make_unique<ApiManager>(m_network);
    // Every call class takes this endpoint, which bundles the client and the server's base URL.
    m_backend = BackendEndpoint{m_api.get(), m_server->baseUrl()};
}

void TestDevBackend::cleanup() {
    // The client is destroyed before the server, the reverse of the order init built them in.
    m_api.reset();
    m_server.reset();
}

QString TestDevBackend::signIn() {
    const ApiCallResponse login = run(LoginCall::call(m_backend, school, email, password));
    // On a failed login the result is empty, so later calls get 401 rather than the test stopping
    // here.
    if (login.statusCode != 200)
        return {};
    return QString::fromStdString(RefreshTokenCall::access(login.decodedBody)->get<std::string>());
}

// Control actions are posted straight to /__control/<action> with no headers or query, bypassing
// the call classes.
ApiCallResponse TestDevBackend::control(const char *action, const Json &body) {
    return run(m_api->makeApiCall(
        u"control"_s, m_server->baseUrl() + u"/__control/"_s + QLatin1String(action), ApiCallType::Post,
        Json::object(), Json::object(), QString::fromStdString(writeJson(body)), BodyType::JsonBody));
}

// A raw JSON post for paths that have no call class, such as the cloud-auth endpoints the backend
// also serves.
ApiCallResponse TestDevBackend::post(const QString &path, const Json &body) {
    return run(m_api->makeApiCall(u"post"_s, m_server->baseUrl() + path, ApiCallType::Post, Json::object(),
                                  Json::object(), writeJsonText(body), BodyType::JsonBody));
}

// A new backend process, as the next run starts it, on another port.
void TestDevBackend::restart(const QString &stateFile) {
    // The clock still reads m_now, so time carries on across the restart.
    DevBackendOptions options;
    options.tokenLifetime = std::chrono::seconds(600);
    options.clock = [this] { return m_now; };
    // Replacing m_server destroys the old backend and everything it held in memory; only what
    // keepStateIn loads survives.
    m_server = std::make_unique<DevBackend>(options);
    // nullopt is expected both when the file loads and when it does not exist yet, as on the first
    // restart in a new temporary folder.
    QCOMPARE(m_server->keepStateIn(stateFile), std::nullopt);
    QVERIFY(m_server->listenOnLoopback(0) != 0);
    // Only the base URL changes, because the new server gets a new port; the ApiManager is kept.
    m_backend.baseUrl = m_server->baseUrl();
}

// Calls every endpoint in turn and checks the fields and types the pages read, sharing one session
// from login to logout.
void TestDevBackend::everyCallAnswersAsThePagesRead() {
    // Sign-in and session
    const ApiCallResponse schools = run(FetchSchoolsCall::call(m_backend));
    QCOMPARE(schools.statusCode, 200);
    QVERIFY(FetchSchoolsCall::schoolsName(schools.decodedBody)->contains(school));

    QCOMPARE(run(LoginCall::call(m_backend, school, email, u"falsch"_s)).statusCode, 401);
    // The upper-cased e-mail must still log in, so the server matches e-mails case-insensitively;
    // VerifyEmailCall is checked the same way and answers in lower case.
    const ApiCallResponse login = run(LoginCall::call(m_backend, school, email.toUpper(), password));
    QCOMPARE(login.statusCode, 200);
    QVERIFY(RefreshTokenCall::access(login.decodedBody)->is_string());
    QVERIFY(LoginCall::refresh(login.decodedBody)->is_string());
    QVERIFY(at(login.decodedBody, "$.isNewUser").is_boolean());
    const QString refresh = QString::fromStdString(LoginCall::refresh(login.decodedBody)->get<std::string>());

    const ApiCallResponse verified = run(VerifyEmailCall::call(m_backend, email.toUpper()));
    QCOMPARE(verified.statusCode, 200);
    QCOMPARE_JSON(at(verified.decodedBody, "$.email"), Json(email.toStdString()));

    const ApiCallResponse renewed = run(RefreshTokenCall::call(m_backend, refresh));
    QCOMPARE(renewed.statusCode, 200);
    const QString access =
        QString::fromStdString(RefreshTokenCall::access(renewed.decodedBody)->get<std::string>());

    // The device id registered here must be gone after the logout at the end, which the empty
    // deviceIds check shows.
    QCOMPARE(run(SendFCMTokenCall::call(m_backend, access, u"device-1"_s)).statusCode, 200);
    const ApiCallResponse update = run(UpdateCheckCall::call(m_backend));
    QCOMPARE(update.statusCode, 200);
    QCOMPARE(UpdateCheckCall::isUpdateSoon(update.decodedBody), false);
    QCOMPARE(UpdateCheckCall::isUpdateRequired(update.decodedBody), false);

    // Timetable
    const ApiCallResponse week = run(GetTimetableCall::call(m_backend, access, u"Bearer"_s, 0, 0));
    QCOMPARE(week.statusCode, 200);
    const Json data = *GetTimetableCall::timetable(week.decodedBody);
    for (const char *day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"})
        QVERIFY(data.at(day).is_array() && !data.at(day).empty());
    // Each day holds a flat list of lesson objects; the client does the grouping.
    QVERIFY(data.at("Monday").at(0).is_object()); // flat form: the client groups it
    // The seed week must contain at least one lesson with each flag set; QVERIFY2 names the flag
    // that is missing.
    for (const char *flag : {"isCancelled", "isLessonAdded", "isExamLesson", "isReservation", "isLunchLesson",
                             "isSameTimeAsAbove", "isCurrentLesson"})
        QVERIFY2(anyLesson(data, flag), flag);
    // Week offset 0 is the clock's week, its first day date is that Monday in day.month.year form,
    // and activeIndex 0 is the clock's day.
    QCOMPARE_JSON(at(week.decodedBody, "$.info.activeIndex"), Json(0));
    QCOMPARE_JSON(at(week.decodedBody, "$.info.dayDates[0]"), Json("14.12.2026"));
    const Json rows = at(week.decodedBody, "$.dataLandscape");
    QVERIFY(rows.is_array() && !rows.empty());
    // Each landscape row has one cell per weekday, so five.
    for (const Json &row : rows)
        QCOMPARE(row.size(), std::size_t(5));
    // The fifth entry of Wednesday is the lunch lesson, and its menu type is "none".
    const Json lunch = data.at("Wednesday").at(4);
    QCOMPARE_JSON(lunch.at("isLunchLesson"), Json(true));
    QCOMPARE_JSON(lunch.at("menu").at("type"), Json("none"));

    // The date is sent in microseconds since the epoch, milliseconds times 1000. It is a midweek
    // day of the next week, and the answer must start at that week's Monday.
    const qint64 nextWeekMicros = QDateTime(QDate(2026, 12, 23), QTime(0, 0)).toMSecsSinceEpoch() * 1000;
    const ApiCallResponse byDate =
        run(GetTimetableCall::call(m_backend, access, u"Bearer"_s, 0, 0, nextWeekMicros));
    QCOMPARE_JSON(at(byDate.decodedBody, "$.info.dayDates[0]"), Json("21.12.2026"));
    // With the arguments 1 and 2 the answer is the week before the clock's week.
    const ApiCallResponse back = run(GetTimetableCall::call(m_backend, access, u"Bearer"_s, 1, 2));
    QCOMPARE_JSON(at(back.decodedBody, "$.info.dayDates[0]"), Json("07.12.2026"));

    // Grades and semesters
    const ApiCallResponse grades = run(GetGradesCall::call(m_backend, access, u"Bearer"_s));
    QCOMPARE(grades.statusCode, 200);
    // The grades answer is read with the timetable's and the absences' accessors, so the courses
    // and the period info must sit where those accessors look.
    const Json courses = *GetTimetableCall::timetable(grades.decodedBody);
    QVERIFY(courses.is_array() && courses.size() > 5);
    const Json info = *GetAbsencesCall::absenceInfo(grades.decodedBody);
    QVERIFY(info.at("periodId").is_number_integer());
    QVERIFY(info.contains("isAverageEnough") && info.contains("isPlusPointsPositive"));
    const qint64 courseId = courses.at(0).at("courseId").get<qint64>();
    QVERIFY(courses.at(0).at("info").contains("isNoCourseAvg"));

    const ApiCallResponse semesters = run(GetSemesterCall::call(m_backend, access));
    QCOMPARE(semesters.statusCode, 200);
    const Json list = *GetSemesterCall::semester(semesters.decodedBody);
    // Exactly two semesters: the current one first, the only one with isCurrent, then a past one
    // that is not a full year.
    QCOMPARE(list.size(), std::size_t(2));
    QCOMPARE_JSON(list.at(0).at("info").at("isCurrent"), Json(true));
    QVERIFY(!list.at(1).at("info").contains("isCurrent"));
    QCOMPARE_JSON(list.at(1).at("info").at("isFullYear"), Json(false));
    const QString current = QString::fromStdString(list.at(0).at("info").at("periodName").get<std::string>());
    const QString past = QString::fromStdString(list.at(1).at("info").at("periodName").get<std::string>());
    // The current semester offers the past one as the only semester to pair with.
    QCOMPARE_JSON(list.at(0).at("semesterList"), Json::array({past.toStdString()}));

    // Pairing without weights is refused with 409, listing two course pairs that do not match.
    const ApiCallResponse refused =
        run(EditSemesterCall::call(m_backend, access, true, past, current, u"Jahr"_s, u""_s, std::nullopt));
    QCOMPARE(refused.statusCode, 409);
    const Json mismatchList = at(refused.decodedBody, "$.mismatches");
    QCOMPARE(mismatchList.size(), std::size_t(2));
    Json weights = Json::array();
    // course1 is sent as a string and course2 as the number from the answer, so the server must
    // accept both forms of an id.
    for (const Json &pair : mismatchList)
        weights.push_back(Json{{"course1", std::to_string(pair.at(0).at("courseId").get<qint64>())},
                               {"course2", pair.at(1).at("courseId")},
                               {"combinedWeight", 1.5},
                               {"combinedCourseCounts", true}});
    QCOMPARE(run(EditSemesterCall::call(m_backend, access, true, past, current, u"test"_s, u"compatibility"_s,
                                        weights))
                 .statusCode,
             200);
    QCOMPARE(
        run(EditSemesterCall::call(m_backend, access, true, past, current, u"Jahr 2026"_s, u""_s, weights))
            .statusCode,
        200);
    const Json paired = *GetSemesterCall::semester(run(GetSemesterCall::call(m_backend, access)).decodedBody);
    // After pairing, the past semester reads as a full year with the new name and the current
    // semester as its second half.
    QCOMPARE_JSON(paired.at(1).at("info").at("isFullYear"), Json(true));
    QCOMPARE_JSON(paired.at(1).at("info").at("periodName"), Json("Jahr 2026"));
    QCOMPARE_JSON(paired.at(1).at("info").at("semester2Name"), Json(current.toStdString()));

    // The ampersand in the name must come back unchanged, as checked below.
    QCOMPARE(run(EditCourseCall::call(m_backend, access, u"Deutsch & Literatur"_s, courseId, 31, u"1.5"_s,
                                      true, u"DL"_s))
                 .statusCode,
             200);
    const ApiCallResponse added =
        run(AddExamCall::call(m_backend, access, u"Vortrag \"Kafka\""_s, courseId, u"5.5"_s, u"1"_s, true,
                              u"Zeile 1\nZeile 2"_s, u"12/24/2026"_s));
    QCOMPARE(added.statusCode, 201);
    const qint64 examId = at(added.decodedBody, "$.id").get<qint64>();
    QCOMPARE(run(EditExamCall::call(m_backend, access, u"Vortrag"_s, examId, u"6"_s, u"2"_s, false, u""_s,
                                    std::nullopt))
                 .statusCode,
             200);
    const Json course =
        GetTimetableCall::timetable(run(GetGradesCall::call(m_backend, access, u"Bearer"_s)).decodedBody)
            ->at(0);
    QCOMPARE_JSON(course.at("courseName"), Json("Deutsch & Literatur"));
    // The edited exam is the course's last grade entry.
    const Json exam = course.at("grades").back();
    QCOMPARE_JSON(exam.at("id"), Json(examId));
    QCOMPARE_JSON(exam.at("value"), Json("6"));
    QCOMPARE_JSON(exam.at("isGradeStroked"), Json(true));
    // The day picked when adding, kept by an edit that picked none.
    QCOMPARE_JSON(exam.at("date"), Json("2026-12-24"));
    QCOMPARE(run(DeleteExamCall::call(m_backend, access, examId)).statusCode, 200);
    // A second delete of the same id gets 404, since the exam no longer exists.
    QCOMPARE(run(DeleteExamCall::call(m_backend, access, examId)).statusCode, 404);

    // Absences, news, cafeteria, details
    const ApiCallResponse absences = run(GetAbsencesCall::call(m_backend, access, u"Bearer"_s));
    QCOMPARE(absences.statusCode, 200);
    QVERIFY(GetAbsencesCall::absences(absences.decodedBody)->at(0).at("isExcused").is_boolean());
    const Json other = *GetAbsencesCall::other(absences.decodedBody);
    // Both flags must be booleans on each entry the pages read, shown here for the first one.
    QVERIFY(other.at(0).at("isJokerday").is_boolean() && other.at(0).at("isSchoolEvent").is_boolean());
    for (const char *key :
         {"total", "absencesExcused", "absencesOpen", "delays", "jokerdays", "schoolEvents"})
        QVERIFY2(GetAbsencesCall::absenceInfo(absences.decodedBody)->contains(key), key);

    const ApiCallResponse news = run(GetNewsCall::call(m_backend, access, u"Bearer"_s));
    QCOMPARE(news.statusCode, 200);
    QVERIFY(GetNewsCall::news(news.decodedBody)->at(0).contains("Titel"));
    QVERIFY(at(news.decodedBody, "$.info[0].places").is_array());

    const ApiCallResponse mensa = run(GetMensaWeeklyCall::call(m_backend, access, u"Bearer"_s));
    QCOMPARE(mensa.statusCode, 200);
    // The weekly menu has one entry per weekday.
    QCOMPARE(at(mensa.decodedBody, "$.menu").size(), std::size_t(5));
    QCOMPARE_JSON(at(mensa.decodedBody, "$.menu[0].menu[0].isEmpty"), Json(false));
    const ApiCallResponse openMensa = run(GetMensaWeeklyNoAuthCall::call(m_backend, school));
    QCOMPARE(openMensa.statusCode, 200);
    // The open menu for the school's name must equal the signed-in one; an unknown school gets
    // 404.
    QCOMPARE_JSON(*openMensa.decodedBody, *mensa.decodedBody);
    QCOMPARE(run(GetMensaWeeklyNoAuthCall::call(m_backend, u"Unbekannt"_s)).statusCode, 404);

    const ApiCallResponse details = run(GetDetailsCall::call(m_backend, access));
    QCOMPARE(details.statusCode, 200);
    QCOMPARE_JSON(GetDetailsCall::details(details.decodedBody)->at("EMail"), Json(email.toStdString()));

    // Settings, parental access and feedback
    QCOMPARE(run(ManageNotificationsCall::call(m_backend, access, false, true)).statusCode, 200);
    const ApiCallResponse status = run(GetNotificationStatusCall::call(m_backend, access));
    QCOMPARE(status.statusCode, 200);
    QCOMPARE(GetNotificationStatusCall::timetableStatus(status.decodedBody), false);
    QCOMPARE(GetNotificationStatusCall::gradeStatus(status.decodedBody), true);
    QCOMPARE(
        run(NotificationCustomisationCall::call(
                m_backend, access, Json::array({true, true, true, true, false, true, false, true, true})))
            .statusCode,
        200);
    // A customisation with no list is refused with 400.
    QCOMPARE(run(NotificationCustomisationCall::call(m_backend, access, std::nullopt)).statusCode, 400);

    const ApiCallResponse account = run(GetParentAccountCall::call(m_backend, access));
    QCOMPARE(account.statusCode, 200);
    QVERIFY(at(account.decodedBody, "$.code").is_number_integer());
    const ApiCallResponse saved =
        run(GetParentCodeCall::call(m_backend, access, u"Papi"_s, true, false, std::nullopt));
    QCOMPARE(saved.statusCode, 200);
    QCOMPARE_JSON(at(saved.decodedBody, "$.profileName"), Json("Papi"));
    QCOMPARE_JSON(at(saved.decodedBody, "$.isGrades"), Json(false));
    QCOMPARE_JSON(at(saved.decodedBody, "$.isAbsences"), Json(false));
    // Saving the parent profile keeps the code that GetParentAccountCall reported.
    QCOMPARE_JSON(at(saved.decodedBody, "$.code"), at(account.decodedBody, "$.code"));

    QCOMPARE(run(FeatureCall::call(m_backend, access, u"Dunkelmodus für \"alles\""_s)).statusCode, 200);
    QCOMPARE(run(BugCall::call(m_backend, access, u"Absturz\nbeim Start"_s)).statusCode, 200);
    // The bug text is stored verbatim, newline included.
    QCOMPARE_JSON(m_server->state().bugs, Json::array({"Absturz\nbeim Start"}));

    const QString code = QString::number(at(saved.decodedBody, "$.code").get<qint64>());
    // A wrong parent code gets 401 with a message text.
    const ApiCallResponse wrongCode = run(ParentLoginCall::call(m_backend, school, email, u"000000"_s));
    QCOMPARE(wrongCode.statusCode, 401);
    QVERIFY(at(wrongCode.decodedBody, "$.message").is_string());
    const ApiCallResponse parent = run(ParentLoginCall::call(m_backend, school, email, code));
    QCOMPARE(parent.statusCode, 200);
    QVERIFY(at(parent.decodedBody, "$.token").is_string());

    // Logout must invalidate both tokens and drop the device id registered earlier.
    QCOMPARE(run(LogoutCall::call(m_backend, u"device-1"_s, access, refresh)).statusCode, 200);
    QCOMPARE(run(GetGradesCall::call(m_backend, access, u"Bearer"_s)).statusCode, 401);
    QCOMPARE(run(RefreshTokenCall::call(m_backend, refresh)).statusCode, 401);
    QCOMPARE_JSON(m_server->state().deviceIds, Json::array());
}

void TestDevBackend::parentSeesOnlySharedAreas() {
    // The code is one the server already holds before any test call; the e-mail is again matched
    // without regard to case.
    const ApiCallResponse parent =
        run(ParentLoginCall::call(m_backend, school, email.toUpper(), u"482913"_s));
    QCOMPARE(parent.statusCode, 200);
    const QString token = QString::fromStdString(at(parent.decodedBody, "$.token").get<std::string>());
    // Parent tokens are sent with the "Custom" type instead of "Bearer".
    QCOMPARE(run(GetTimetableCall::call(m_backend, token, u"Custom"_s, 0, 0)).statusCode, 200);
    QCOMPARE(run(GetGradesCall::call(m_backend, token, u"Custom"_s)).statusCode, 200);
    QCOMPARE(run(GetSemesterCall::call(m_backend, token)).statusCode, 200);
    // The absences are not shared with this parent and answer 404, while the writes and the parent
    // account answer 403.
    QCOMPARE(run(GetAbsencesCall::call(m_backend, token, u"Custom"_s)).statusCode, 404);
    QCOMPARE(run(GetDetailsCall::call(m_backend, token, u"Custom"_s)).statusCode, 200);
    QCOMPARE(run(DeleteExamCall::call(m_backend, token, 1)).statusCode, 403);
    QCOMPARE(run(GetParentAccountCall::call(m_backend, token)).statusCode, 403);
}

void TestDevBackend::expiredAccessTokenIsRenewed() {
    const ApiCallResponse login = run(LoginCall::call(m_backend, school, email, password));
    const QString access =
        QString::fromStdString(RefreshTokenCall::access(login.decodedBody)->get<std::string>());
    const QString refresh = QString::fromStdString(LoginCall::refresh(login.decodedBody)->get<std::string>());
    QCOMPARE(run(GetNewsCall::call(m_backend, access, u"Bearer"_s)).statusCode, 200);

    // The lifetime is 600 seconds, so 601 seconds later the token is past it and must be refused.
    m_now = m_now.addSecs(601);
    const ApiCallResponse expired = run(GetNewsCall::call(m_backend, access, u"Bearer"_s));
    QCOMPARE(expired.statusCode, 401);
    QCOMPARE_JSON(at(expired.decodedBody, "$.detail"), Json("Token abgelaufen"));

    const ApiCallResponse renewed = run(RefreshTokenCall::call(m_backend, refresh));
    QCOMPARE(renewed.statusCode, 200);
    const QString fresh =
        QString::fromStdString(RefreshTokenCall::access(renewed.decodedBody)->get<std::string>());
    QCOMPARE(run(GetNewsCall::call(m_backend, fresh, u"Bearer"_s)).statusCode, 200);

    // expireTokens ends every access token at once, independent of the clock.
    QCOMPARE(control("expireTokens", Json::object()).statusCode, 200);
    QCOMPARE(run(GetNewsCall::call(m_backend, fresh, u"Bearer"_s)).statusCode, 401);
    QCOMPARE(run(RefreshTokenCall::call(m_backend, u"unbekannt"_s)).statusCode, 401);
}

void TestDevBackend::noAccessSwitchPerArea() {
    const QString access = signIn();
    // A denied area answers 404 for that area alone; timetable calls keep working.
    QCOMPARE(control("access", Json{{"area", "grades"}, {"denied", true}}).statusCode, 200);
    QCOMPARE(run(GetGradesCall::call(m_backend, access, u"Bearer"_s)).statusCode, 404);
    QCOMPARE(run(GetTimetableCall::call(m_backend, access, u"Bearer"_s, 0, 0)).statusCode, 200);
    QCOMPARE(control("access", Json{{"area", "grades"}, {"denied", false}}).statusCode, 200);
    QCOMPARE(run(GetGradesCall::call(m_backend, access, u"Bearer"_s)).statusCode, 200);
    // An area the switch does not know is refused with 400.
    QCOMPARE(control("access", Json{{"area", "mensa"}, {"denied", true}}).statusCode, 400);
}

void TestDevBackend::examDatesAreKeptInIsoForm_data() {
    // A null QString means no day is sent, while the empty text is an empty day; sent() tells them
    // apart with isNull.
    QTest::addColumn<QString>("added");  // the day the add sends; a null text sends none
    QTest::addColumn<bool>("edit");      // whether an edit follows
    QTest::addColumn<QString>("edited"); // the day it sends, likewise
    QTest::addColumn<int>("status");     // the last write's
    QTest::addColumn<QString>("stored"); // empty: no exam stored

    const QString none;
    // Days go out month first and are stored in ISO year-month-day form with two-digit month and
    // day.
    QTest::newRow("added with a picked day") << u"12/10/2026"_s << false << none << 201 << u"2026-12-10"_s;
    QTest::newRow("one-digit month and day") << u"1/5/2027"_s << false << none << 201 << u"2027-01-05"_s;
    // Without a day the clock's date is stored.
    QTest::newRow("added without a day: today") << none << false << none << 201 << u"2026-12-14"_s;
    QTest::newRow("edited to a picked day")
        << u"12/10/2026"_s << true << u"2/3/2027"_s << 200 << u"2027-02-03"_s;
    QTest::newRow("edit without a day keeps it") << u"12/10/2026"_s << true << none << 200 << u"2026-12-10"_s;
    // The impossible day is refused with 400 and the stored day stays the one from the add.
    QTest::newRow("a day that does not exist is refused")
        << u"12/10/2026"_s << true << u"2/30/2027"_s << 400 << u"2026-12-10"_s;
    // A day-first text is refused, so no exam is stored and stored stays empty.
    QTest::newRow("day first is not read") << u"24.12.2026"_s << false << none << 400 << QString();
}

void TestDevBackend::examDatesAreKeptInIsoForm() {
    QFETCH(QString, added);
    QFETCH(bool, edit);
    QFETCH(QString, edited);
    QFETCH(int, status);
    QFETCH(QString, stored);
    const auto sent = [](const QString &day) { return day.isNull() ? OptionalText() : OptionalText(day); };

    const QString access = signIn();
    const qint64 courseId =
        GetTimetableCall::timetable(run(GetGradesCall::call(m_backend, access, u"Bearer"_s)).decodedBody)
            ->at(0)
            .at("courseId")
            .get<qint64>();
    // The id is read before the add, so the edit and findExam target the exam the add creates, or
    // find nothing when the add is refused.
    const qint64 examId = m_server->state().nextExamId;
    ApiCallResponse last = run(AddExamCall::call(m_backend, access, u"Vortrag"_s, courseId, u"5"_s, u"1"_s,
                                                 true, u""_s, sent(added)));
    if (edit)
        last = run(EditExamCall::call(m_backend, access, u"Vortrag"_s, examId, u"5"_s, u"1"_s, true, u""_s,
                                      sent(edited)));
    QCOMPARE(last.statusCode, status);
    const std::optional<ExamPlace> place = findExam(m_server->state().semesters, examId);
    // An exam must exist exactly when the row expects a stored day.
    QCOMPARE(place.has_value(), !stored.isEmpty());
    if (place)
        QCOMPARE_JSON(place->course->at("grades").at(place->index).at("date"), Json(stored.toStdString()));
}

void TestDevBackend::faultSwitchesOverHttp_data() {
    QTest::addColumn<QByteArray>("fault"); // the switch's JSON without "path"
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("hasBody");

    // Each fault applies only to the absences path; a status of -1 stands for no HTTP answer at
    // all.
    QTest::newRow("status") << QByteArray(R"({"status":503})") << 503 << true;
    QTest::newRow("dropped connection") << QByteArray(R"({"drop":true})") << -1 << false;
    QTest::newRow("malformed body") << QByteArray(R"({"malformed":true})") << 200 << false;
    // The client timeout is 100 ms, so a 400 ms delay gives no answer while 5 ms still gets the
    // real one.
    QTest::newRow("delay beyond the client's timeout") << QByteArray(R"({"delayMs":400})") << -1 << false;
    QTest::newRow("short delay, then the real answer") << QByteArray(R"({"delayMs":5})") << 200 << true;
}

void TestDevBackend::faultSwitchesOverHttp() {
    QFETCH(QByteArray, fault);
    QFETCH(int, status);
    QFETCH(bool, hasBody);

    const QString access = signIn();
    // The path is added to the switch, so news on the next call must stay unaffected.
    Json description = *parseJson(fault);
    description["path"] = "/api/absences";
    QCOMPARE(control("fault", description).statusCode, 200);
    m_api->setTransferTimeout(std::chrono::milliseconds(100));
    const ApiCallResponse response = run(GetAbsencesCall::call(m_backend, access, u"Bearer"_s));
    QCOMPARE(response.statusCode, status);
    QCOMPARE(response.decodedBody.has_value(), hasBody);
    QCOMPARE(run(GetNewsCall::call(m_backend, access, u"Bearer"_s)).statusCode, 200);

    QCOMPARE(control("clearFaults", Json::object()).statusCode, 200);
    // The timeout is restored along with the cleared faults, so absences answer 200 again.
    m_api->setTransferTimeout(ApiManager::defaultTransferTimeout);
    QCOMPARE(run(GetAbsencesCall::call(m_backend, access, u"Bearer"_s)).statusCode, 200);
}

void TestDevBackend::heldRequestAnswersOnlyWhenReleased() {
    const QString access = signIn();
    QCOMPARE(control("fault", Json{{"path", "/api/absences"}, {"hold", true}}).statusCode, 200);
    // The spy exists before the request starts, so the held signal cannot be missed.
    QSignalSpy held(m_server.get(), &DevBackend::held);
    QCoro::Task<ApiCallResponse> pending = GetAbsencesCall::call(m_backend, access, u"Bearer"_s);
    std::optional<ApiCallResponse> answer;
    // The task is not awaited: QCoro::connect hands its result to the lambda when it completes,
    // and answer, held by reference, stays in scope until then.
    QCoro::connect(std::move(pending), this, [&answer](ApiCallResponse r) { answer = std::move(r); });
    QVERIFY(held.wait());
    QCOMPARE(m_server->heldCount(), 1);
    // Other paths are not held.
    QCOMPARE(run(GetNewsCall::call(m_backend, access, u"Bearer"_s)).statusCode, 200);
    QVERIFY(!answer);

    QCOMPARE(control("release", Json::object()).statusCode, 200);
    // QTRY_VERIFY keeps running the event loop until the answer arrives or it times out.
    QTRY_VERIFY(answer.has_value());
    QCOMPARE(answer->statusCode, 200);
    QCOMPARE(m_server->heldCount(), 0);
}

void TestDevBackend::weekTableHoldsEveryEntryOfTheDayLists() {
    // The answer is built directly, without HTTP. For each column, the landscape cells that are
    // not fillers must equal that day's list in order.
    const Json week = timetableAnswer(QDate(2026, 12, 14), m_now);
    const char *days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
    for (std::size_t column = 0; column < 5; ++column) {
        Json entries = Json::array();
        for (const Json &row : week.at("dataLandscape"))
            if (!row.at(column).value("isLandscapeFiller", false))
                entries.push_back(row.at(column));
        QCOMPARE_JSON(entries, week.at("data").at(days[column]));
    }
}

void TestDevBackend::writesAndSessionsOutliveARestart() {
    // The temporary folder and the state file go away when the test ends.
    QTemporaryDir folder;
    const QString stateFile = folder.filePath(u"state.json"_s);
    restart(stateFile);
    const ApiCallResponse login = run(LoginCall::call(m_backend, school, email, password));
    const QString access =
        QString::fromStdString(RefreshTokenCall::access(login.decodedBody)->get<std::string>());
    const QString refresh = QString::fromStdString(LoginCall::refresh(login.decodedBody)->get<std::string>());
    QCOMPARE(run(ManageNotificationsCall::call(m_backend, access, false, true)).statusCode, 200);
    // The cloud-auth account is created on the same server and must outlive the restart as well.
    const ApiCallResponse account =
        post(u"/identitytoolkit.googleapis.com/v1/accounts:signUp?key=k"_s,
             Json{{"email", email.toStdString()}, {"password", password.toStdString()}});
    QCOMPARE(account.statusCode, 200);

    // The new server reads the file. m_now has not moved, so the old access token is still within
    // its lifetime and must still work.
    restart(stateFile);
    QCOMPARE(run(GetNewsCall::call(m_backend, access, u"Bearer"_s)).statusCode, 200);
    const ApiCallResponse status = run(GetNotificationStatusCall::call(m_backend, access));
    QCOMPARE(GetNotificationStatusCall::timetableStatus(status.decodedBody), false);
    QCOMPARE(GetNotificationStatusCall::gradeStatus(status.decodedBody), true);
    QCOMPARE(run(RefreshTokenCall::call(m_backend, refresh)).statusCode, 200);
    const Json renewal{{"grant_type", "refresh_token"},
                       {"refresh_token", at(account.decodedBody, "$.refreshToken")}};
    QCOMPARE(post(u"/securetoken.googleapis.com/v1/token?key=k"_s, renewal).statusCode, 200);
    QCOMPARE(post(u"/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword?key=k"_s,
                  Json{{"email", email.toStdString()}, {"password", password.toStdString()}})
                 .statusCode,
             200);
}

void TestDevBackend::stateFileIsWrittenOnlyWhenSomethingChanged() {
    QTemporaryDir folder;
    const QString stateFile = folder.filePath(u"state.json"_s);
    restart(stateFile);
    const QString access = signIn();
    // The file exists after the sign-in, otherwise the remove would fail; the reads that follow
    // must not write it again.
    QVERIFY(QFile::remove(stateFile));
    QCOMPARE(run(GetGradesCall::call(m_backend, access, u"Bearer"_s)).statusCode, 200);
    QCOMPARE(run(GetTimetableCall::call(m_backend, access, u"Bearer"_s, 0, 0)).statusCode, 200);
    QVERIFY(!QFile::exists(stateFile));
    // A write such as feedback makes the server write the file again.
    QCOMPARE(run(FeatureCall::call(m_backend, access, u"Dunkelmodus"_s)).statusCode, 200);
    QVERIFY(QFile::exists(stateFile));
}

void TestDevBackend::unusableStateFileIsRefused_data() {
    QTest::addColumn<QByteArray>("content");
    // The rows are text that is not JSON, JSON that is not an object, and an object whose members
    // have other types.
    QTest::newRow("no JSON") << QByteArray("{\"school\": ");
    QTest::newRow("no object") << QByteArray("[]");
    QTest::newRow("parts of another shape") << QByteArray("{\"school\": {}, \"tokens\": [], \"cloud\": 1}");
}

void TestDevBackend::unusableStateFileIsRefused() {
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    QFile file(folder.filePath(u"state.json"_s));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    file.close();
    // This server never listens; only loading the file is checked.
    DevBackend server;
    const std::optional<QString> error = server.keepStateIn(file.fileName());
    // The error must name the refused file.
    QVERIFY(error && error->contains(file.fileName()));
    QFile kept(file.fileName());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // A refused file is left as it was, not overwritten.
    QCOMPARE(kept.readAll(), content); // left for the user to look at
}

QTEST_GUILESS_MAIN(TestDevBackend)
#include "tst_devbackend.moc"
