/*
 * Exercises ApiManager::makeApiCall against a local RecordingServer that plays a set answer and
 * records every request it receives, so each test checks both the returned ApiCallResponse and the
 * bytes that actually went out. Calls are coroutine tasks that run() drives to completion before
 * the test goes on, which keeps each test a straight sequence. One QNetworkAccessManager belongs
 * to the test object and is handed to every ApiManager a slot builds, while each slot builds its
 * own server. Data-driven slots pair a _data table with a body that fetches its columns by name.
 */
#include "backend/api_requests/api_manager.h"
#include "recording_server.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Blocks on the task through QCoro::waitFor, which keeps an event loop turning until the coroutine
// ends, so network replies are delivered while the test waits.
ApiCallResponse run(QCoro::Task<ApiCallResponse> task) {
    return QCoro::waitFor(std::move(task));
}

// Finds a local port with no listener: binding to port 0 lets the system pick a free port, and
// closing the probe releases it again, so a connection to the returned address is expected to be
// refused.
QString unreachableAddress() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return u"http://127.0.0.1:%1/api/schools"_s.arg(port);
}

} // namespace

class TestApiManager : public QObject {
    Q_OBJECT

private slots:
    void statusAndDecoding_data();
    void statusAndDecoding();
    void queryText_data();
    void queryText();
    void bodyAndContentType_data();
    void bodyAndContentType();
    void addressWithoutSchemeIsSentOverHttps();
    void unparsableAddressEndsAsNoAnswer();
    void deleteSendsQueryAndNoBody();
    void multipartBodyHoldsEveryFieldWithinItsBoundary();
    void transferTimeoutEndsAsNoAnswer();
    void writeGoesOutOnceWhenTheConnectionEndsUnanswered_data();
    void writeGoesOutOnceWhenTheConnectionEndsUnanswered();
    void authorizationNeverFollowsRedirectToAnotherHost();
    void cookiesAreNeitherStoredNorSent();
    void optionsCompareMapsByContent();

private:
    // Handed by reference to every ApiManager the slots create, and lives as long as the test
    // object.
    QNetworkAccessManager m_network;
};

// Columns are the answer the server plays, whether to aim at a port with no listener instead, the
// expected status (-1 when no HTTP answer arrives), the expected body rewritten as JSON text, and
// whether the answer is expected to be kept so later identical calls send nothing.
void TestApiManager::statusAndDecoding_data() {
    QTest::addColumn<RecordingServer::Answer>("answer");
    QTest::addColumn<bool>("unreachable");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body"); // JSON text of the decoded body, empty for none
    QTest::addColumn<bool>("cached");

    using A = RecordingServer::Answer;
    QTest::newRow("200 json") << A{200, "application/json", R"({"schools":[{"name":"Zürich"}]})"} << false
                              << 200 << QByteArray(R"({"schools":[{"name":"Zürich"}]})") << true;
    QTest::newRow("201 json") << A{201, "application/json", "[1,2.0]"} << false << 201
                              << QByteArray("[1,2.0]") << true;
    // With no HTTP reply at all, the status is -1, there is no body and nothing is kept.
    QTest::newRow("unreachable host") << A{} << true << -1 << QByteArray() << false;
    QTest::newRow("dropped connection") << A{.dropConnection = true} << false << -1 << QByteArray() << false;
    QTest::newRow("500 json is not cached") << A{500, "application/json", R"({"error":"x"})"} << false << 500
                                            << QByteArray(R"({"error":"x"})") << false;
    QTest::newRow("401 keeps status and body")
        << A{401, "application/json", R"({"detail":"expired"})"} << false << 401
        << QByteArray(R"({"detail":"expired"})") << false;
    QTest::newRow("404 keeps status and body") << A{404, "application/json", R"({"message":"no"})"} << false
                                               << 404 << QByteArray(R"({"message":"no"})") << false;
    QTest::newRow("409 keeps status and body") << A{409, "application/json", R"({"mismatches":[]})"} << false
                                               << 409 << QByteArray(R"({"mismatches":[]})") << false;
    // A non-JSON content type keeps the real HTTP status but yields no decoded body, and such an
    // answer is not kept even with status 200.
    QTest::newRow("text/html gives real status, no body")
        << A{502, "text/html", "<html>Bad Gateway</html>"} << false << 502 << QByteArray() << false;
    QTest::newRow("200 html is not cached")
        << A{200, "text/html", "<p>hi</p>"} << false << 200 << QByteArray() << false;
    // A named charset is honoured: the single byte read as ISO-8859-1 comes back as a two-byte
    // UTF-8 character in the rewritten JSON.
    QTest::newRow("latin-1 named charset") << A{200, "application/json; charset=ISO-8859-1", "\"M\xfcller\""}
                                           << false << 200 << QByteArray("\"Müller\"") << true;
    // Text without a charset falls back to Latin-1, unlike application/json without one, which is
    // read as UTF-8.
    QTest::newRow("text without charset is latin-1")
        << A{200, "text/plain", "[\"\xe9t\xe9\"]"} << false << 200 << QByteArray("[\"été\"]") << true;
    QTest::newRow("no content type is latin-1")
        << A{200, {}, "\"\xe4\""} << false << 200 << QByteArray("\"ä\"") << true;
    QTest::newRow("json without charset is utf-8")
        << A{200, "application/json", "\"\xc3\xa4\""} << false << 200 << QByteArray("\"ä\"") << true;
    // Invalid bytes under an explicit UTF-8 charset make decoding fail; the status stays 200, but
    // there is no body and nothing is kept.
    QTest::newRow("bad utf-8 gives no body")
        << A{200, "application/json; charset=utf-8", "\"\xfc\""} << false << 200 << QByteArray() << false;
    // An unknown charset name falls back to Latin-1 instead of failing.
    QTest::newRow("unknown charset is latin-1") << A{200, "application/json; charset=x-unknown", "\"\xfc\""}
                                                << false << 200 << QByteArray("\"ü\"") << true;
}

// Makes the same GET three times through one ApiManager, with true as the last argument each time;
// rows marked cached must reach the server only on the first attempt, and every attempt must give
// the same status and body.
void TestApiManager::statusAndDecoding() {
    QFETCH(RecordingServer::Answer, answer);
    QFETCH(bool, unreachable);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, cached);

    RecordingServer server;
    server.setAnswer(answer);
    const QString address =
        unreachable ? unreachableAddress() : QString::fromLatin1(server.baseUrl() + "/api/schools");
    ApiManager api(m_network);
    // Request count before the current attempt, so each pass judges only its own traffic.
    qsizetype sentBefore = 0;
    // A kept answer is served whole more than once.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const ApiCallResponse response =
            run(api.makeApiCall(u"fetchSchools"_s, address, ApiCallType::Get, Json::object(), Json::object(),
                                std::nullopt, std::nullopt, true));
        QCOMPARE(response.statusCode, status);
        QCOMPARE(response.decodedBody.has_value(), !body.isEmpty());
        if (response.decodedBody)
            QCOMPARE(QByteArray::fromStdString(writeJson(*response.decodedBody)), body);
        // Qt may repeat a GET once on a dropped connection; what counts is whether anything was sent.
        const bool sent = server.requests().size() > sentBefore;
        // For example, "200 json" is sent on attempt 0 only, "500 json is not cached" on all three
        // attempts, and "unreachable host" never reaches this server because the address points
        // elsewhere.
        QCOMPARE(sent, !unreachable && (attempt == 0 || !cached));
        // Re-read rather than increased by one, because a dropped GET may be sent twice within a
        // single attempt.
        sentBefore = server.requests().size();
    }
}

// Each params JSON object becomes query pairs; target is the exact path and query the server must
// record.
void TestApiManager::queryText_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("params"); // JSON object text
    QTest::addColumn<QByteArray>("target");

    QTest::newRow("week query") << u"/api/timetable"_s
                                << u"{\"forward\":0,\"backward\":1,\"version\":\"1.1.9\"}"_s
                                << QByteArray("/api/timetable?forward=0&backward=1&version=1.1.9");
    // A query already in the address is kept, and the new pairs are appended after it with &.
    QTest::newRow("address with a query")
        << u"/api/timetable?a=1"_s << u"{\"forward\":0,\"backward\":1,\"version\":\"1.1.9\"}"_s
        << QByteArray("/api/timetable?a=1&forward=0&backward=1&version=1.1.9");
    // The space becomes %20 rather than +, and ü is percent-encoded as its UTF-8 bytes.
    QTest::newRow("blank and umlaut") << u"/api/mensa/noAuth"_s << u"{\"school\":\"Gymi Münster\"}"_s
                                      << QByteArray("/api/mensa/noAuth?school=Gymi%20M%C3%BCnster");
    // JSON null is written as the word null, booleans as true and false, and 2.0 keeps its decimal
    // part.
    QTest::newRow("none is null, flags and decimals")
        << u"/x"_s << u"{\"a\":null,\"b\":true,\"c\":2.0}"_s << QByteArray("/x?a=null&b=true&c=2.0");
    QTest::newRow("reserved characters")
        << u"/x"_s << u"{\"k&y\":\"a+b/c=d?e#f%g\"}"_s << QByteArray("/x?k%26y=a%2Bb%2Fc%3Dd%3Fe%23f%25g");
    QTest::newRow("unreserved marks stay")
        << u"/x"_s << u"{\"m\":\"-_.!~*'()\"}"_s << QByteArray("/x?m=-_.!~*'()");
    // Pairs follow the object's own key order, not sorted order.
    QTest::newRow("map order kept") << u"/x"_s << u"{\"z\":1,\"a\":2}"_s << QByteArray("/x?z=1&a=2");
    QTest::newRow("no params, no question mark") << u"/x"_s << u"{}"_s << QByteArray("/x");
}

// Sends a GET without headers and compares the recorded request target byte for byte.
void TestApiManager::queryText() {
    QFETCH(QString, path);
    QFETCH(QString, params);
    QFETCH(QByteArray, target);

    RecordingServer server;
    ApiManager api(m_network);
    const ApiCallResponse response =
        run(api.makeApiCall(u"q"_s, QString::fromLatin1(server.baseUrl()) + path, ApiCallType::Get,
                            Json::object(), *parseJson(params.toUtf8())));
    QCOMPARE(response.statusCode, 200);
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().method, QByteArray("GET"));
    QCOMPARE(server.requests().first().target, target);
}

// Headers and params are JSON object text, body is the optional raw text and bodyType the optional
// kind; sentBody and contentType are what the server must record, with empty meaning absent.
void TestApiManager::bodyAndContentType_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("headers");
    QTest::addColumn<QString>("params");
    QTest::addColumn<std::optional<QString>>("body");
    QTest::addColumn<std::optional<BodyType>>("bodyType");
    QTest::addColumn<QByteArray>("sentBody");
    QTest::addColumn<QByteArray>("contentType");

    const auto noBody = std::optional<QString>();
    QTest::newRow("json body, no header")
        << u"POST"_s << u"{}"_s << u"{}"_s << std::optional<QString>(u"{\"a\":\"ä\"}"_s)
        << std::optional<BodyType>(BodyType::JsonBody) << QByteArray("{\"a\":\"\xc3\xa4\"}")
        << QByteArray("application/json; charset=utf-8");
    // The header name is matched in any letter case; the caller's media type is kept and
    // charset=utf-8 is appended to it.
    QTest::newRow("caller content type in small letters wins")
        << u"PUT"_s << u"{\"content-type\":\"application/vnd.x+json\"}"_s << u"{}"_s
        << std::optional<QString>(u"[]"_s) << std::optional<BodyType>(BodyType::JsonBody) << QByteArray("[]")
        << QByteArray("application/vnd.x+json; charset=utf-8");
    // When the caller already names a charset, the header is sent unchanged.
    QTest::newRow("caller charset kept")
        << u"PATCH"_s << u"{\"CONTENT-TYPE\":\"text/plain; charset=UTF-8\"}"_s << u"{}"_s
        << std::optional<QString>(u"hi"_s) << std::optional<BodyType>(BodyType::Text) << QByteArray("hi")
        << QByteArray("text/plain; charset=UTF-8");
    // JsonBody without body text serializes params instead, keeping their order.
    QTest::newRow("json without text writes params")
        << u"POST"_s << u"{}"_s << u"{\"b\":1,\"a\":null}"_s << noBody
        << std::optional<BodyType>(BodyType::JsonBody) << QByteArray("{\"b\":1,\"a\":null}")
        << QByteArray("application/json; charset=utf-8");
    QTest::newRow("text kind") << u"POST"_s << u"{}"_s << u"{}"_s << std::optional<QString>(u"plain"_s)
                               << std::optional<BodyType>(BodyType::Text) << QByteArray("plain")
                               << QByteArray("text/plain; charset=utf-8");
    // The form kind encodes params with + for a space and %26 for &, and the body text is not
    // used.
    QTest::newRow("form fields, body text ignored")
        << u"POST"_s << u"{}"_s << u"{\"a b\":\"c&d\",\"n\":3}"_s << std::optional<QString>(u"ignored"_s)
        << std::optional<BodyType>(BodyType::XWwwFormUrlEncoded) << QByteArray("a+b=c%26d&n=3")
        << QByteArray("application/x-www-form-urlencoded; charset=utf-8");
    // Without a body kind nothing is sent and no content-type header appears, even though params
    // and text are given.
    QTest::newRow("no kind, no body")
        << u"POST"_s << u"{}"_s << u"{\"a\":1}"_s << std::optional<QString>(u"x"_s)
        << std::optional<BodyType>() << QByteArray() << QByteArray();
}

// Checks the method, that params did not go into the query for these writes, the exact body bytes,
// and that exactly one content-type header went out (none when none is expected), so a caller
// header and a generated one are never both sent.
void TestApiManager::bodyAndContentType() {
    QFETCH(QString, method);
    QFETCH(QString, headers);
    QFETCH(QString, params);
    QFETCH(std::optional<QString>, body);
    QFETCH(std::optional<BodyType>, bodyType);
    QFETCH(QByteArray, sentBody);
    QFETCH(QByteArray, contentType);

    // The table only names POST, PUT and PATCH; any other text maps to Patch.
    const ApiCallType type = method == u"POST"_s  ? ApiCallType::Post
                             : method == u"PUT"_s ? ApiCallType::Put
                                                  : ApiCallType::Patch;
    RecordingServer server;
    ApiManager api(m_network);
    run(api.makeApiCall(u"b"_s, QString::fromLatin1(server.baseUrl() + "/api/x"), type,
                        *parseJson(headers.toUtf8()), *parseJson(params.toUtf8()), body, bodyType));
    QCOMPARE(server.requests().size(), 1);
    const RecordingServer::Request &request = server.requests().first();
    QCOMPARE(request.method, method.toLatin1());
    QCOMPARE(request.target, QByteArray("/api/x"));
    QCOMPARE(request.body, sentBody);
    QCOMPARE(request.header("content-type"), contentType);
    // Counting every header entry in any letter case catches a duplicate that a single lookup
    // would not show.
    int contentTypes = 0;
    for (const auto &entry : request.headers)
        contentTypes += entry.first.toLower() == "content-type";
    QCOMPARE(contentTypes, contentType.isEmpty() ? 0 : 1);
}

// An address with no scheme must go out over HTTPS; if it were sent as plain HTTP, the server
// would record the request.
void TestApiManager::addressWithoutSchemeIsSentOverHttps() {
    RecordingServer server;
    ApiManager api(m_network);
    // Bounds the call at 200 ms so a stalled handshake ends the test quickly.
    api.setTransferTimeout(std::chrono::milliseconds(200));
    const QString withoutScheme = QString::fromLatin1(server.baseUrl().mid(7) + "/api/schools");
    // The plain-text server cannot complete a TLS handshake, and no TLS error is ever ignored.
    const ApiCallResponse response = run(
        api.makeApiCall(u"fetchSchools"_s, withoutScheme, ApiCallType::Get, Json::object(), Json::object()));
    QCOMPARE(response.statusCode, -1);
    // The failed handshake means no HTTP request ever reaches the server.
    QVERIFY(server.requests().isEmpty());
}

// A space in the host makes the address unusable, so the call ends with -1 and no body without any
// server involved.
void TestApiManager::unparsableAddressEndsAsNoAnswer() {
    ApiManager api(m_network);
    const ApiCallResponse response =
        run(api.makeApiCall(u"x"_s, u"http://bad host/api"_s, ApiCallType::Post, Json::object(),
                            Json::object(), u"{}"_s, BodyType::JsonBody));
    QCOMPARE(response.statusCode, -1);
    QVERIFY(!response.decodedBody);
}

// The caller's text/plain content type gives way to multipart/form-data with a boundary; each
// param becomes one part in order, the text as UTF-8 and the number in decimal, and the closing
// boundary ends in --.
void TestApiManager::multipartBodyHoldsEveryFieldWithinItsBoundary() {
    RecordingServer server;
    ApiManager api(m_network);
    run(api.makeApiCall(u"m"_s, QString::fromLatin1(server.baseUrl() + "/api/x"), ApiCallType::Post,
                        Json{{"content-type", "text/plain"}}, Json{{"name", "Zoë"}, {"id", 4}}, std::nullopt,
                        BodyType::Multipart));
    QCOMPARE(server.requests().size(), 1);
    const RecordingServer::Request &request = server.requests().first();
    const QByteArray contentType = request.header("content-type");
    QVERIFY2(contentType.startsWith("multipart/form-data; boundary="), contentType);
    // The boundary is everything after the first '=', which is the one in "boundary=".
    const QByteArray boundary = contentType.mid(contentType.indexOf('=') + 1);
    QCOMPARE(request.body,
             "--" + boundary + "\r\nContent-Disposition: form-data; name=\"name\"\r\n\r\nZo\xc3\xab\r\n" +
                 "--" + boundary + "\r\nContent-Disposition: form-data; name=\"id\"\r\n\r\n4\r\n" + "--" +
                 boundary + "--\r\n");
}

// DELETE puts params into the query and sends neither the body text nor a body of the given kind.
void TestApiManager::deleteSendsQueryAndNoBody() {
    RecordingServer server;
    ApiManager api(m_network);
    run(api.makeApiCall(u"d"_s, QString::fromLatin1(server.baseUrl() + "/api/x"), ApiCallType::Delete,
                        Json::object(), Json{{"id", 4}}, u"ignored"_s, BodyType::JsonBody));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().method, QByteArray("DELETE"));
    QCOMPARE(server.requests().first().target, QByteArray("/api/x?id=4"));
    QVERIFY(server.requests().first().body.isEmpty());
}

// Each row pairs a write method and body kind with a server that ends the connection unanswered,
// either by a reset (dropConnection) or by closing it (closeConnection).
void TestApiManager::writeGoesOutOnceWhenTheConnectionEndsUnanswered_data() {
    QTest::addColumn<RecordingServer::Answer>("answer");
    QTest::addColumn<ApiCallType>("type");
    QTest::addColumn<std::optional<BodyType>>("bodyType");

    using A = RecordingServer::Answer;
    const A reset{.dropConnection = true};
    const A closed{.closeConnection = true};
    QTest::newRow("POST json, reset")
        << reset << ApiCallType::Post << std::optional<BodyType>(BodyType::JsonBody);
    QTest::newRow("POST json, closed")
        << closed << ApiCallType::Post << std::optional<BodyType>(BodyType::JsonBody);
    QTest::newRow("POST form") << closed << ApiCallType::Post
                               << std::optional<BodyType>(BodyType::XWwwFormUrlEncoded);
    QTest::newRow("POST multipart") << closed << ApiCallType::Post
                                    << std::optional<BodyType>(BodyType::Multipart);
    // A POST with no body kind still counts as a write and must not be repeated.
    QTest::newRow("POST without a body") << closed << ApiCallType::Post << std::optional<BodyType>();
    QTest::newRow("PATCH json") << closed << ApiCallType::Patch
                                << std::optional<BodyType>(BodyType::JsonBody);
    QTest::newRow("PUT text") << reset << ApiCallType::Put << std::optional<BodyType>(BodyType::Text);
}

// The backend may have stored a write whose answer never came: sending it again would store it twice.
void TestApiManager::writeGoesOutOnceWhenTheConnectionEndsUnanswered() {
    // Unlike a GET in statusAndDecoding, which may be sent twice, the write must be recorded
    // exactly once and end with -1.
    QFETCH(RecordingServer::Answer, answer);
    QFETCH(ApiCallType, type);
    QFETCH(std::optional<BodyType>, bodyType);

    RecordingServer server;
    server.setAnswer(answer);
    ApiManager api(m_network);
    const ApiCallResponse response =
        run(api.makeApiCall(u"addExam"_s, QString::fromLatin1(server.baseUrl() + "/api/exam"), type,
                            Json::object(), Json{{"title", "Vortrag"}}, std::nullopt, bodyType));
    QCOMPARE(response.statusCode, -1);
    QCOMPARE(server.requests().size(), 1);
}

// The server keeps the connection open without answering; the 50 ms transfer timeout aborts the
// call, giving -1 and no body, and the single recorded request shows nothing is re-sent after the
// timeout.
void TestApiManager::transferTimeoutEndsAsNoAnswer() {
    RecordingServer server;
    server.setAnswer({.hang = true});
    ApiManager api(m_network);
    api.setTransferTimeout(std::chrono::milliseconds(50));
    const ApiCallResponse response = run(
        api.makeApiCall(u"fetchSchools"_s, QString::fromLatin1(server.baseUrl() + "/api/schools"),
                        ApiCallType::Get, Json::object(), Json::object(), std::nullopt, std::nullopt, true));
    QCOMPARE(response.statusCode, -1);
    QVERIFY(!response.decodedBody);
    QCOMPARE(server.requests().size(), 1);
}

// The server answers 302 with a Location on a second server; the bearer header must reach the
// first server, the second must receive nothing, and the final status may be anything except a 2xx
// success.
void TestApiManager::authorizationNeverFollowsRedirectToAnotherHost() {
    RecordingServer other;
    RecordingServer server;
    // The two servers listen on different ports, so the Location names another origin.
    server.setAnswer({302, "application/json", "{}", {{"Location", other.baseUrl() + "/steal"}}});
    ApiManager api(m_network);
    const ApiCallResponse response =
        run(api.makeApiCall(u"getGrades"_s, QString::fromLatin1(server.baseUrl() + "/api/grades"),
                            ApiCallType::Get, Json{{"Authorization", "Bearer secret"}}, Json::object()));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().header("Authorization"), QByteArray("Bearer secret"));
    QVERIFY(other.requests().isEmpty());
    QVERIFY(response.statusCode < 200 || response.statusCode >= 300);
}

// The first answer sets a cookie; the second request to the same address must carry no Cookie
// header.
void TestApiManager::cookiesAreNeitherStoredNorSent() {
    RecordingServer server;
    server.setAnswer({200, "application/json", "{}", {{"Set-Cookie", "session=abc; Path=/"}}});
    ApiManager api(m_network);
    const QString address = QString::fromLatin1(server.baseUrl() + "/api/news");
    run(api.makeApiCall(u"getNews"_s, address, ApiCallType::Get, Json::object(), Json::object()));
    run(api.makeApiCall(u"getNews"_s, address, ApiCallType::Get, Json::object(), Json::object()));
    QCOMPARE(server.requests().size(), 2);
    QVERIFY(!server.requests().at(1).hasHeader("Cookie"));
}

// ApiCallOptions equality and hash compare header objects by content: key order at any depth does
// not matter, while a changed value or a changed call type does, and equal options must hash
// alike.
void TestApiManager::optionsCompareMapsByContent() {
    const ApiCallOptions a{u"n"_s, ApiCallType::Get, u"u"_s, Json{{"x", 1}, {"y", Json{{"p", 1}, {"q", 2}}}},
                           Json::object()};
    const ApiCallOptions reordered{u"n"_s, ApiCallType::Get, u"u"_s,
                                   Json{{"y", Json{{"q", 2}, {"p", 1}}}, {"x", 1}}, Json::object()};
    ApiCallOptions otherValue = a;
    otherValue.headers["x"] = 2;
    ApiCallOptions otherMethod = a;
    otherMethod.callType = ApiCallType::Delete;
    QVERIFY(a == reordered);
    QCOMPARE(a.hash(), reordered.hash());
    QVERIFY(!(a == otherValue));
    QVERIFY(!(a == otherMethod));
}

QTEST_GUILESS_MAIN(TestApiManager)
#include "tst_api_manager.moc"
