/*
 * Tests the no-sign-in cafeteria menu page against a scripted server that gives every request the
 * same answer. The opening test checks that starting the page sends two requests, each answer
 * updates the menu, the school is percent-encoded into the query, and no Authorization header is
 * sent even when an access token is stored. It also checks that new page arguments trigger one
 * more request. The ordering test uses OrderProbe to drive request numbers and answers directly,
 * with no server. The last test checks that a failed answer still ends in a loaded, empty week.
 */
#include "backend/api_requests/api_manager.h"
#include "mensa_menu2_only_mensa_model.h"
#include "page_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Json)

namespace {

// One day with no dishes; the tests use only its weekday "Montag" to tell that an answer reached
// the page.
const QByteArray weekBody = R"({"menu":[{"weekday":"Montag","date":"07.12.2026","menu":[]}]})";

// Reaches the order of requests and answers directly.
class OrderProbe : public MensaMenu2OnlyMensaModel {
public:
    using WeeklyMenuModel::nextRequest;
    using WeeklyMenuModel::showAnswer;
};

// Builds a successful (status 200) answer holding a single day with the given weekday and an empty
// menu, so each call is told apart by its weekday alone.
ApiCallResponse weekOf(const char *weekday) {
    return {Json{{"menu", Json::array({Json{{"weekday", weekday}, {"menu", Json::array()}}})}}, 200};
}

// Reads the weekday of the first shown day; the page must already hold at least one day, because
// constFirst on an empty list is undefined.
QString shownWeekday(const WeeklyMenuModel &page) {
    return page.days().constFirst().toMap().value(u"weekday"_s).toString();
}

} // namespace

class TestMensaMenu2OnlyMensa : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs the school argument with the exact request target it must produce. The space
    // becomes %20 and ü becomes its two UTF-8 bytes %C3%BC. The characters &, /, + and = are
    // escaped so they cannot split the query. A null Json is sent as the literal text null.
    void openingAsksTwiceWithoutSignIn_data() {
        QTest::addColumn<Json>("school");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("blank and umlaut")
            << Json("Gymnasium Münsterplatz")
            << QByteArray("/api/mensa/noAuth?school=Gymnasium%20M%C3%BCnsterplatz");
        QTest::newRow("query characters")
            << Json("A&B/C+D=E") << QByteArray("/api/mensa/noAuth?school=A%26B%2FC%2BD%3DE");
        QTest::newRow("no school") << Json() << QByteArray("/api/mensa/noAuth?school=null");
    }
    void openingAsksTwiceWithoutSignIn() {
        QFETCH(Json, school);
        QFETCH(QByteArray, target);
        PageFixture fixture{PageFixture::ScriptedServer};
        // A token is stored on purpose, so the header check below shows the page leaves it out
        // rather than simply having none.
        fixture.state.setAccess(u"tok"_s);
        RecordingServer::Answer answer;
        answer.body = weekBody;
        fixture.scripted.setAnswer(answer);
        PageArguments arguments(u"MensaMenu2OnlyMensaWidget"_s, QUrl(), Json{{"school", school}});

        MensaMenu2OnlyMensaModel page;
        page.setContext(fixture.context());
        page.setPageArguments(&arguments);
        QSignalSpy shown(&page, &WeeklyMenuModel::menuChanged);
        QVERIFY(!page.loaded());
        page.start();
        // Two menuChanged signals mean both requests were answered and each answer was shown.
        QTRY_COMPARE(shown.count(), 2);
        // The answers themselves start nothing.
        QCoreApplication::processEvents();
        // Exactly two requests prove that handling the answers started no further loads.
        QCOMPARE(fixture.scripted.requests().size(), 2);
        for (const RecordingServer::Request &request : fixture.scripted.requests()) {
            QCOMPARE(request.target, target);
            QVERIFY(!request.hasHeader("Authorization"));
        }
        QCOMPARE(shownWeekday(page), u"Montag"_s);

        // The same page with another school asks once for that school.
        arguments.setJson(Json{{"school", "Kanti Baden"}});
        // Setting new JSON on the same arguments object is enough to make the page ask again,
        // once, for the new school.
        QTRY_COMPARE(fixture.scripted.requests().size(), 3);
        QCOMPARE(fixture.scripted.requests().constLast().target,
                 QByteArray("/api/mensa/noAuth?school=Kanti%20Baden"));
        // The analytics parameters of the last event name the screen and record the user as
        // "unset", since nobody signed in.
        QCOMPARE(writeJson(fixture.sink.parameters.constLast()),
                 R"({"screen_name":"MensaMenu2OnlyMensa","user":"unset"})");
    }

    // The rule checked here is that an answer is shown unless a newer request's answer has already
    // been shown. Montag appears while the newer request is still open. Once Dienstag from the
    // newer request is in, the late Mittwoch from the older one is dropped.
    void onlyTheNewestAnswerIsShown() {
        OrderProbe page;
        const int older = page.nextRequest();
        const int newer = page.nextRequest();
        page.showAnswer(older, weekOf("Montag"));
        QCOMPARE(shownWeekday(page), u"Montag"_s);
        page.showAnswer(newer, weekOf("Dienstag"));
        page.showAnswer(older, weekOf("Mittwoch"));
        QCOMPARE(shownWeekday(page), u"Dienstag"_s);
    }

    // The 404 answer has a body, but it is not a menu; the page must still finish loading and
    // report an empty week rather than stay unloaded.
    void failedAnswerShowsTheEmptyWeek() {
        PageFixture fixture{PageFixture::ScriptedServer};
        RecordingServer::Answer answer;
        answer.status = 404;
        answer.body = R"({"detail":"Unbekannte Schule"})";
        fixture.scripted.setAnswer(answer);
        MensaMenu2OnlyMensaModel page;
        page.setContext(fixture.context());
        page.start();
        QTRY_VERIFY(page.loaded());
        QVERIFY(page.emptyWeek());
    }
};

QTEST_GUILESS_MAIN(TestMensaMenu2OnlyMensa)
#include "tst_mensa_menu2_only_mensa.moc"
