/*
 * Tests the parental account edit page model against a fixture. Each case stores a parent account
 * record, pushes the edit route, then starts the model over the fixture's context. It then runs
 * saveAccount and checks what reached the server, the stored record, the notices, the router stack
 * and the recorded events. Most cases use a scripted server that gives one fixed answer to every
 * request. One case uses a signed-in fixture so it can also start the access page that follows the
 * save.
 */
#include "parental_control_edit_model.h"
#include "parental_control_model.h"
#include "parental_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The record is stored and the route pushed before setContext and start, so the page starts over
// that record with the edit entry on the stack. Together with the one entry from scriptedFixture
// this makes two rows, the count saveOutcomes expects again after the save.
void open(ParentalControlEditModel &page, PageFixture &f, const Json &record) {
    f.state.setParentAccountData(record);
    f.router.pushNamed(u"ParentalControlEdit"_s);
    page.setContext(f.context());
    page.start();
}

// The order is always timetable, grades, absences, so a data row can write the three switches as
// one list such as {true, true, false}.
QList<bool> shownSwitches(const ParentalControlEditModel &page) {
    return {page.timetableShown(), page.gradesShown(), page.absencesShown()};
}

// A server that answers every request with the record.
std::unique_ptr<PageFixture> scriptedFixture(int status, QByteArray body) {
    // The access token "tok" is what the tests later expect as "Bearer tok". Settings2 is entered
    // with goNamed as the only stack entry before the edit page is pushed. Status and body become
    // the single scripted answer.
    auto f = std::make_unique<PageFixture>(PageFixture::ScriptedServer);
    f->state.setAccess(u"tok"_s);
    f->notifier.update({true, u"uid"_s, demoEmail});
    f->router.goNamed(u"Settings2"_s);
    RecordingServer::Answer answer;
    answer.status = status;
    answer.body = std::move(body);
    f->scripted.setAnswer(answer);
    return f;
}

} // namespace

// Every slot builds its own fixture and page, so nothing carries over between cases or data rows.
class TestParentalControlEdit : public QObject {
    Q_OBJECT

private slots:
    // The stored record's name and flags are sent back unchanged; a flag without a value shows
    // off and is sent as "null", a name the record lacks as "null".
    void saveSendsWhatThePageShows_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<bool>>("shown");
        QTest::addColumn<QByteArray>("body");
        // The sample record's flags show as true, true, false and are sent as the texts "true",
        // "true", "false", not as JSON booleans.
        QTest::newRow("stored record")
            << QString::fromStdString(writeJson(sampleAccount())) << u"Mami"_s
            << QList<bool>{true, true, false}
            << QByteArray(R"({"name":"Mami","timetable":"true","grades":"true","absences":"false"})");
        // The record is the JSON value null: the name shows as the text "null" and every switch
        // shows off, yet each flag is sent as "null" rather than "false".
        QTest::newRow("no record yet")
            << u"null"_s << u"null"_s << QList<bool>{false, false, false}
            << QByteArray(R"({"name":"null","timetable":"null","grades":"null","absences":"null"})");
        // The two-blank name is kept untrimmed. The false flag sends "false", while the null flag
        // and the absent absences flag both send "null", though all three switches show off.
        QTest::newRow("a flag missing, one null")
            << uR"({"profileName":"  ","isTimetable":false,"isGrades":null})"_s << u"  "_s
            << QList<bool>{false, false, false}
            << QByteArray(R"({"name":"  ","timetable":"false","grades":"null","absences":"null"})");
    }
    void saveSendsWhatThePageShows() {
        QFETCH(QString, record);
        QFETCH(QString, name);
        QFETCH(QList<bool>, shown);
        QFETCH(QByteArray, body);
        // A full sample account as the answer makes the save succeed; the record under test comes
        // from the data row, not from the answer.
        auto f = scriptedFixture(200, writeJson(sampleAccount()).c_str());
        ParentalControlEditModel page;
        open(page, *f, Json::parse(record.toStdString()));
        QCOMPARE(page.name(), name);
        QCOMPARE(shownSwitches(page), shown);

        // saveAccount yields a bool task; waiting on it runs the request to the end before the
        // checks.
        QVERIFY(QCoro::waitFor(page.saveAccount()));

        // Exactly one request is expected. Its body is compared byte for byte, so key order and
        // the lack of spaces are part of what is checked.
        QCOMPARE(f->scripted.requests().size(), 1);
        const RecordingServer::Request &request = f->scripted.requests().constFirst();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/api/parent/code"));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer tok"));
        QCOMPARE(request.body, body);
    }

    // Switch setters change only what the page shows. The stored state stays as it was, and each
    // of the three setter calls logs one event in call order.
    void switchesChangeOnlyThePage() {
        auto f = scriptedFixture(200, writeJson(sampleAccount()).c_str());
        ParentalControlEditModel page;
        open(page, *f, Json());
        // The snapshot is taken after open and before the setters, so the later comparison shows
        // that the setters wrote nothing to storage.
        const Json stored = f->storedState();
        f->sink.clear();
        page.setTimetableShared(true);
        page.setGradesShared(false);
        page.setAbsencesShared(true);
        QCOMPARE(shownSwitches(page), (QList<bool>{true, false, true}));
        QCOMPARE_JSON(f->storedState(), stored);
        QCOMPARE(f->sink.events, (QStringList{u"PARENTAL_CONTROL_EDIT_Switch_z6et6ffl_ON"_s,
                                              u"PARENTAL_CONTROL_EDIT_Switch_qdxhh8ah_ON"_s,
                                              u"PARENTAL_CONTROL_EDIT_Switch_mkqnj2pv_ON"_s}));
        // The save then sends the new name and the page's switch values, not the stored record.
        page.setName(u"Papi"_s);
        QVERIFY(QCoro::waitFor(page.saveAccount()));
        QCOMPARE(f->scripted.requests().constFirst().body,
                 QByteArray(R"({"name":"Papi","timetable":"true","grades":"false","absences":"true"})"));
    }

    // An 80-character name is kept. After adding an 81st character the name read back is still the
    // 80 'a's.
    void nameTakesEightyCharacters() {
        ParentalControlEditModel page;
        const QString eighty(80, u'a');
        page.setName(eighty);
        QCOMPARE(page.name(), eighty);
        page.setName(eighty + u'b');
        QCOMPARE(page.name(), eighty);
    }

    // An empty name makes saveAccount return false before any request. The failure notice is shown
    // in its colour, the page stays on the edit route, and only the button and snack bar events
    // are logged.
    void emptyNameSendsNothing() {
        auto f = scriptedFixture(200, writeJson(sampleAccount()).c_str());
        ParentalControlEditModel page;
        open(page, *f, sampleAccount());
        page.setName(QString());
        // Events are cleared after setName so only the save's own events are compared.
        f->sink.clear();
        QVERIFY(!QCoro::waitFor(page.saveAccount()));
        QVERIFY(f->scripted.requests().isEmpty());
        QCOMPARE(f->notices, QStringList{u"Fehlgeschlagen"_s});
        QCOMPARE(f->lastNoticeColor().rgba(), 0x4CCE035Fu);
        QCOMPARE(f->router.location(), u"/parentalControlEdit"_s);
        QCOMPARE(f->sink.events,
                 (QStringList{u"PARENTAL_CONTROL_EDIT_ACCOUNT_ERSTELLEN_"_s, u"Button_show_snack_bar"_s}));
    }

    // After either outcome the parental access page opens in place of the edit page and reads the
    // account again; an answer that is no record stores nothing and shows no success.
    void saveOutcomes_data() {
        // storedAfter is the JSON text expected in the app state after the save. before matches
        // the record saveOutcomes opens with, so the failure rows show it unchanged.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<QStringList>("events");
        const QString before = uR"({"code":5,"profileName":"Alt"})"_s;
        // A 200 answer holding a record replaces the stored one, shows the success notice and logs
        // backend call, state update, snack bar and navigation in that order.
        QTest::newRow("saved") << 200 << true << QByteArray(writeJson(sampleAccount()).c_str())
                               << QString::fromStdString(writeJson(sampleAccount()))
                               << QStringList{u"Account erstellt/aktualisiert"_s}
                               << QStringList{u"Button_backend_call"_s, u"Button_update_app_state"_s,
                                              u"Button_show_snack_bar"_s, u"Button_navigate_to"_s};
        // A 200 answer that is not JSON gives false, stores and shows nothing, but the page still
        // navigates.
        QTest::newRow("answer not JSON") << 200 << false << QByteArray("<html>") << before << QStringList()
                                         << QStringList{u"Button_backend_call"_s, u"Button_navigate_to"_s};
        // A 500 status with a valid JSON body ends the same way as the non-JSON answer.
        QTest::newRow("refused") << 500 << false << QByteArray("{}") << before << QStringList()
                                 << QStringList{u"Button_backend_call"_s, u"Button_navigate_to"_s};
    }
    void saveOutcomes() {
        QFETCH(int, status);
        QFETCH(bool, saved);
        QFETCH(QByteArray, body);
        QFETCH(QString, storedAfter);
        QFETCH(QStringList, notices);
        QFETCH(QStringList, events);
        auto f = scriptedFixture(status, body);
        ParentalControlEditModel page;
        // This record must stay equal to before in saveOutcomes_data, or the failure rows'
        // storedAfter check breaks.
        open(page, *f, Json::parse(R"({"code":5,"profileName":"Alt"})"));
        f->sink.clear();
        QCOMPARE(QCoro::waitFor(page.saveAccount()), saved);
        QCOMPARE_JSON(f->state.ParentAccountData(), Json::parse(storedAfter.toStdString()));
        QCOMPARE(f->notices, notices);
        // In every outcome there are two rows ending at /parentalControl: Settings2 plus the
        // access page, which takes the edit page's place rather than sitting above it.
        QCOMPARE(f->router.location(), u"/parentalControl"_s);
        QCOMPARE(f->router.rowCount(), 2);
        // The save button's own event always comes first, followed by the events of the outcome.
        QCOMPARE(f->sink.events, QStringList{u"PARENTAL_CONTROL_EDIT_ACCOUNT_ERSTELLEN_"_s} + events);
    }

    // Opened from the access page: after the save one access page shows the saved record, and one
    // back leaves the parental pages.
    void saveLeavesOneAccessPageWithTheSavedRecord() {
        // With the access page pushed before the edit page, two rows after the save and one after
        // a single back show that exactly one access page sits above the first entry.
        SignedInFixture f;
        f.router.pushNamed(u"ParentalControl"_s);
        ParentalControlEditModel page;
        open(page, f, Json::parse(R"({"code":5,"profileName":"Mami"})"));
        page.setName(u"Papa"_s);
        QVERIFY(QCoro::waitFor(page.saveAccount()));
        QCOMPARE(f.router.rowCount(), 2);
        QCOMPARE(f.router.location(), u"/parentalControl"_s);

        ParentalControlModel access;
        access.setContext(f.context());
        // The access model gets the page arguments of the current route, as the router would make
        // them. Its load must not add a row, so the count stays at two.
        access.setPageArguments(f.router.makePage(f.router.currentRoute()->page, &access));
        access.start();
        QCoro::waitFor(access.onLoad());
        QCOMPARE(f.router.rowCount(), 2);
        QCOMPARE(access.profileName(), u"Papa"_s);
        // One safePop must leave the parental pages entirely, so the remaining location no longer
        // starts with /parental.
        f.router.safePop();
        QCOMPARE(f.router.rowCount(), 1);
        QVERIFY(!f.router.location().startsWith(u"/parental"_s));
    }

    void parentsAreDenied() {
        auto f = scriptedFixture(200, writeJson(sampleAccount()).c_str());
        // Parental mode is set before open so the page already sees it when it starts.
        f->state.setIsParentalMode(true);
        ParentalControlEditModel page;
        open(page, *f, sampleAccount());
        QVERIFY(page.accessDenied());
        // Even with a valid record and name, the denied page's save returns false and sends
        // nothing.
        QVERIFY(!QCoro::waitFor(page.saveAccount()));
        QVERIFY(f->scripted.requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestParentalControlEdit)
#include "tst_parental_control_edit.moc"
