/*
 * Tests the mensa menu page against a scripted server: a good answer is sent once and reused by a
 * later opening and by store notifications, a failed answer shows the empty week and is asked
 * again only when a page opens anew, and a tap opens the meal page with the raw meal. The helpers
 * build answers, open a page as its view does, and wait until no request is in flight.
 */
#include "mensa_menu2_model.h"
#include "page_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One Monday with one visible meal.
const QByteArray weekBody = R"({"menu":[{"weekday":"Montag","date":"07.12.2026","menu":[
    {"isEmpty":false,"title":"Curry","prices":[{"person":"Schüler","price":8.0}]}]}]})";

RecordingServer::Answer answer(int status, QByteArray body) {
    RecordingServer::Answer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

// Opens the page as its view does, until it shows an answer.
void open(MensaMenu2Model &page, PageFixture &fixture) {
    // The context must be set before start(), which loads through it.
    page.setContext(fixture.context());
    page.start();
    // Waits until the page shows an answer.
    QTRY_VERIFY(page.loaded());
}

// Runs the work a store notification posted and lets any request it sent reach the server.
bool settled(const PageFixture &fixture) {
    // Runs posted work first so a request it sends is already counted before inFlight is checked;
    // qWaitFor returns false on timeout, which QVERIFY then reports.
    QCoreApplication::processEvents();
    return QTest::qWaitFor([&fixture] { return fixture.network.inFlight == 0; });
}

} // namespace

class TestMensaMenu2 : public QObject {
    Q_OBJECT

private slots:
    // The same token is sent with the Bearer scheme for students and the Custom scheme in parental
    // mode.
    void twoOpeningsSendOneRequest_data() {
        QTest::addColumn<bool>("parental");
        QTest::addColumn<QByteArray>("authorization");
        QTest::newRow("student") << false << QByteArray("Bearer tok");
        QTest::newRow("parent") << true << QByteArray("Custom tok");
    }
    void twoOpeningsSendOneRequest() {
        QFETCH(bool, parental);
        QFETCH(QByteArray, authorization);
        PageFixture fixture{PageFixture::ScriptedServer};
        fixture.state.setAccess(u"tok"_s);
        fixture.state.setIsParentalMode(parental);
        fixture.scripted.setAnswer(answer(200, weekBody));
        {
            // The first page lives in its own scope and is gone before the second opens.
            MensaMenu2Model first;
            open(first, fixture);
            QCOMPARE(first.days().size(), 1);
        }
        MensaMenu2Model second;
        open(second, fixture);
        // A store notification rebuilds the page; the cached answer serves it too.
        fixture.state.update([] {});
        QVERIFY(settled(fixture));
        // Two openings and a notification together sent a single GET.
        QCOMPARE(fixture.scripted.requests().size(), 1);
        const RecordingServer::Request &request = fixture.scripted.requests().constFirst();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.target, QByteArray("/api/mensa"));
        QCOMPARE(request.header("Authorization"), authorization);
        QVERIFY(!second.emptyWeek());
        QCOMPARE(second.days().constFirst().toMap().value(u"weekday"_s).toString(), u"Montag"_s);
        // Each opening logs one screen_view; the user parameter is the fixture's fixed "unset".
        QCOMPARE(fixture.sink.events, (QStringList{u"screen_view"_s, u"screen_view"_s}));
        QCOMPARE(writeJson(fixture.sink.parameters.constLast()),
                 R"({"screen_name":"MensaMenu2","user":"unset"})");
    }

    void failedAnswerShowsTheEmptyWeekAndIsNotKept() {
        PageFixture fixture{PageFixture::ScriptedServer};
        fixture.scripted.setAnswer(answer(500, ""));
        {
            MensaMenu2Model first;
            open(first, fixture);
            QVERIFY(first.emptyWeek());
            QVERIFY(first.days().isEmpty());
        }
        fixture.scripted.setAnswer(answer(200, weekBody));
        MensaMenu2Model second;
        open(second, fixture);
        // The failed answer was not kept, so the second opening asked again.
        QCOMPARE(fixture.scripted.requests().size(), 2);
        QVERIFY(!second.emptyWeek());
    }

    // The home page beneath notifies the store every 10 s; a failing backend is not asked again
    // for each notification, only when the page opens anew.
    void storeNotificationsAskNothing() {
        PageFixture fixture{PageFixture::ScriptedServer};
        fixture.scripted.setAnswer(answer(500, ""));
        MensaMenu2Model page;
        open(page, fixture);
        QVERIFY(settled(fixture));
        // Counts requests only after the first opening has settled, so later counts compare
        // against that total.
        const qsizetype asked = fixture.scripted.requests().size();
        for (int tick = 0; tick < 3; ++tick) {
            fixture.state.update([] {});
            QVERIFY(settled(fixture));
        }
        QCOMPARE(fixture.scripted.requests().size(), asked);
        MensaMenu2Model again;
        open(again, fixture);
        // A new page asks exactly once more.
        QTRY_COMPARE(fixture.scripted.requests().size(), asked + 1);
    }

    void answerWithoutMenuListShowsTheEmptyWeek() {
        PageFixture fixture{PageFixture::ScriptedServer};
        // A menu value that is not a list counts as an empty week even with status 200.
        fixture.scripted.setAnswer(answer(200, R"({"menu":"heute geschlossen"})"));
        MensaMenu2Model page;
        open(page, fixture);
        QVERIFY(page.emptyWeek());
    }

    void tapOpensTheMealPage() {
        PageFixture fixture{PageFixture::ScriptedServer};
        fixture.scripted.setAnswer(answer(200, weekBody));
        MensaMenu2Model page;
        open(page, fixture);
        // Drops the screen_view from opening so only the tap's events are compared.
        fixture.sink.events.clear();
        page.openMeal(0, 0);
        QCOMPARE(fixture.sink.events,
                 (QStringList{u"MENSA_MENU2_Container_bktmm206_ON_TAP"_s, u"Container_navigate_to"_s}));
        // Only the path before the query is compared.
        QCOMPARE(fixture.router.location().section(u'?', 0, 0), u"/mealDetails"_s);
        QCOMPARE(writeJson(fixture.pageArguments()),
                 R"({"meal":{"isEmpty":false,"title":"Curry","prices":[{"person":"Schüler","price":8.0}]}})");
        // A meal index past Monday's only meal logs nothing, leaving two events.
        page.openMeal(0, 5);
        QCOMPARE(fixture.sink.events.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestMensaMenu2)
#include "tst_mensa_menu2.moc"
