/*
 * Tests the shared actions against a RecordingServer with scripted answers. Each test builds a
 * fresh ActionsFixture holding a student's tokens and runs one action to its end through
 * QCoro::waitFor. It then checks the returned value, the paths asked, the stored tokens, the
 * router location, the notices and the analytics events in order. refreshToken is table driven
 * over answer status, body and parental mode.
 */
#include "actions/shared_actions.h"
#include "app_state.h"
#include "auth/app_state_notifier.h"
#include "backend/analytics/analytics_logger.h"
#include "custom_code/navigation/route_resolution.h"
#include "memory_credential_store.h"
#include "recording_analytics_sink.h"
#include "recording_server.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every notice shown so far, in order.
QStringList drain(SnackBarService &snackBars) {
    QStringList texts;
    // Stops as soon as a dismiss leaves no notice showing.
    while (snackBars.isShowing()) {
        texts << snackBars.text();
        snackBars.dismiss();
    }
    return texts;
}

// The actions against a scripted backend, over a state store holding a student's tokens.
struct ActionsFixture {
    // The comma expression loads the preferences from the temporary folder before appState is
    // built on them. folder and prefs are declared before appState, so they exist first.
    ActionsFixture()
        : prefs(folder.path())
        , appState((prefs.load(), prefs), credentials) {
        // Awaited to its end so the state is ready before the tokens are set.
        QCoro::waitFor(appState.initializePersistedState());
        // These two values are what the checks look for: access stays "old-access" unless renewed,
        // refresh must stay "student-refresh", and the refresh request's body must carry it.
        appState.setAccess(u"old-access"_s);
        appState.setRefresh(u"student-refresh"_s);
    }

    // Every service is handed over by address, so the fixture must outlive any action run with
    // this context. The backend points at the recording server.
    AppContext context() {
        return {.appState = &appState,
                .router = &router,
                .notifier = &notifier,
                .snackBars = &snackBars,
                .backend = {.api = &api, .baseUrl = QString::fromLatin1(server.baseUrl())},
                .analytics = &logger};
    }

    // Construction follows this order: the folder before the preferences kept in it, server and
    // network before the API using them, notifier before the router, and sink before the logger.
    QTemporaryDir folder;
    MemoryCredentialStore credentials;
    PreferencesStore prefs;
    VTAppState appState;
    RecordingServer server;
    QNetworkAccessManager network;
    ApiManager api{network};
    AppStateNotifier notifier;
    VTRouter router{&notifier, appRoutes(), {}};
    SnackBarService snackBars;
    RecordingAnalyticsSink sink;
    AnalyticsLogger logger{sink, [] { return QString(); }};
};

// The paths asked, each once, in order.
QList<QByteArray> targets(const RecordingServer &server) {
    QList<QByteArray> paths;
    // A path asked twice, as when a dropped connection is retried, counts once, at its first
    // place.
    for (const RecordingServer::Request &request : server.requests())
        if (!paths.contains(request.target))
            paths << request.target;
    return paths;
}

} // namespace

class TestSharedActions : public QObject {
    Q_OBJECT

private slots:
    void refreshToken_data() {
        QTest::addColumn<int>("status"); // -1: the connection drops
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("parental");
        QTest::addColumn<bool>("renewed");
        QTest::addColumn<QString>("access");
        // How many of the two paths, refresh then device id, are expected.
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<QStringList>("events");

        const QString neuLaden = u"Neu Laden..."_s;
        // The events every row with a refresh call starts with.
        const QStringList attempt{u"RefreshToken_action_block"_s, u"RefreshTokenOnce_show_snack_bar"_s,
                                  u"RefreshTokenOnce_backend_call"_s};
        // A new token is stored, so the device-token upload follows: two requests, a second notice
        // and the upload's events.
        QTest::newRow("200 with access")
            << 200 << QByteArray(R"({"access":"new-access"})") << false << true << u"new-access"_s << 2
            << u"/"_s << QStringList{neuLaden, u"FCM Token Sent Sucessfully"_s}
            << attempt + QStringList{u"RefreshTokenOnce_update_app_state"_s, u"RefreshToken_action_block"_s,
                                     u"sendFCMToken_custom_action"_s, u"sendFCMToken_backend_call"_s,
                                     u"sendFCMToken_show_snack_bar"_s};
        // A 200 without "access" is no renewal: the old token stays and only one request goes out.
        QTest::newRow("200 without access") << 200 << QByteArray("{}") << false << false << u"old-access"_s
                                            << 1 << u"/"_s << QStringList{neuLaden} << attempt;
        // A student whose refresh is refused is sent to /login with a notice to sign in again.
        QTest::newRow("401 as student")
            << 401 << QByteArray(R"({"detail":"x"})") << false << false << u"old-access"_s << 1 << u"/login"_s
            << QStringList{neuLaden, u"Du musst dich noch einmal Einloggen"_s}
            << attempt + QStringList{u"RefreshTokenOnce_navigate_to"_s, u"RefreshTokenOnce_show_snack_bar"_s};
        // In parental mode no request goes out, and only the first two events are logged.
        QTest::newRow("401 in parental mode: nothing sent")
            << 401 << QByteArray("{}") << true << false << u"old-access"_s << 0 << u"/"_s
            << QStringList{neuLaden}
            << QStringList{u"RefreshToken_action_block"_s, u"RefreshTokenOnce_show_snack_bar"_s};
        QTest::newRow("500") << 500 << QByteArray("{}") << false << false << u"old-access"_s << 1 << u"/"_s
                             << QStringList{neuLaden} << attempt;
        QTest::newRow("no connection") << -1 << QByteArray() << false << false << u"old-access"_s << 1
                                       << u"/"_s << QStringList{neuLaden} << attempt;
    }

    void refreshToken() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, parental);
        QFETCH(bool, renewed);
        QFETCH(QString, access);
        QFETCH(int, requests);
        QFETCH(QString, location);
        QFETCH(QStringList, notices);
        QFETCH(QStringList, events);
        // first(requests) keeps the leading paths: 1 gives only "/api/token/refresh", 0 an empty
        // list.
        const QList<QByteArray> expectedTargets =
            QList<QByteArray>{"/api/token/refresh", "/api/deviceId"}.first(requests);

        ActionsFixture f;
        f.appState.setIsParentalMode(parental);
        // The other Answer fields keep their defaults: JSON content type, no extra headers, no
        // hang.
        f.server.setAnswer({.status = status, .body = body, .dropConnection = status == -1});

        // The leading "::" names the free function rather than this test slot of the same name.
        QCOMPARE(QCoro::waitFor(::refreshToken(f.context())), renewed);
        // The device-token upload runs on its own; a dropped connection may be tried twice by the transport.
        QTRY_COMPARE(targets(f.server), expectedTargets);
        // Polled as well, because the upload logs its own events after the action has returned.
        QTRY_COMPARE(f.sink.events, events);
        QCOMPARE(f.appState.access(), access);
        // No row may change the refresh token.
        QCOMPARE(f.appState.refresh(), u"student-refresh"_s);
        QCOMPARE(f.router.location(), location);
        QCOMPARE(drain(f.snackBars), notices);
        if (requests > 0)
            QVERIFY(f.server.requests().first().body.contains("student-refresh"));
        if (requests > 1) // no push token on this platform: the upload still goes, with "null"
            QVERIFY(f.server.requests().last().body.contains(R"("deviceId":"null")"));
    }

    void verifyEmailFallsBackToTheTypedText_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("email");
        // Only a 2xx answer with an email replaces the typed text. In every other row the text
        // comes back unchanged, spaces included.
        QTest::newRow("known") << 200 << QByteArray(R"({"email":"lena@school.ch"})") << u"lena@school.ch"_s;
        QTest::newRow("2xx without email") << 200 << QByteArray("{}") << u" Lena "_s;
        QTest::newRow("failure") << 500 << QByteArray("{}") << u" Lena "_s;
        QTest::newRow("no connection") << -1 << QByteArray() << u" Lena "_s;
    }
    void verifyEmailFallsBackToTheTypedText() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, email);
        ActionsFixture f;
        f.server.setAnswer({.status = status, .body = body, .dropConnection = status == -1});
        QCOMPARE(QCoro::waitFor(verifyEmail(f.context(), u" Lena "_s)), email);
        // A single backend-call event, whatever the answer.
        QCOMPARE(f.sink.events, QStringList{u"verifyEmail_backend_call"_s});
    }

    void fetchSemesterStoresAndTells() {
        ActionsFixture f;
        int told = 0;
        // Counting changed signals shows that a failed fetch leaves the state untouched and a
        // success tells once.
        connect(&f.appState, &VTAppState::changed, this, [&told] { ++told; });
        f.server.setAnswer({.status = 404, .body = "{}"});
        QVERIFY(!QCoro::waitFor(fetchSemester(f.context())));
        QCOMPARE(told, 0);
        f.server.setAnswer({.status = 200, .body = R"({"semesters":[{"id":81}]})"});
        QVERIFY(QCoro::waitFor(fetchSemester(f.context())));
        QCOMPARE(told, 1);
        // The "semesters" list from the answer is stored as the semester value.
        QCOMPARE(writeJsonText(f.appState.semester()), u"[{\"id\":81}]"_s);
    }

    // An answer that holds no readable list is no reload: the list shown so far stays.
    void fetchSemesterKeepsTheListWithoutAReadableOne_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no semesters") << QByteArray(R"({"detail":"ok"})");
        QTest::newRow("semesters not a list") << QByteArray(R"({"semesters":{"id":82}})");
        QTest::newRow("not JSON") << QByteArray("<html>");
        QTest::newRow("empty body") << QByteArray();
    }
    void fetchSemesterKeepsTheListWithoutAReadableOne() {
        QFETCH(QByteArray, body);
        ActionsFixture f;
        // A list set beforehand, so its survival can be checked.
        f.appState.setSemester(Json::parse(R"([{"id":81}])"));
        int told = 0;
        connect(&f.appState, &VTAppState::changed, this, [&told] { ++told; });
        f.server.setAnswer({.status = 200, .body = body});
        QVERIFY(!QCoro::waitFor(fetchSemester(f.context())));
        QCOMPARE(told, 0);
        QCOMPARE(writeJsonText(f.appState.semester()), u"[{\"id\":81}]"_s);
        // The call is still logged even though nothing is stored.
        QCOMPARE(f.sink.events, QStringList{u"fetchSemester_backend_call"_s});
    }
};

QTEST_GUILESS_MAIN(TestSharedActions)
#include "tst_shared_actions.moc"
