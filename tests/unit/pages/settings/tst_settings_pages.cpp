/*
 * Tests the settings page model on both its tab and older-page forms, using a page fixture that
 * bundles the app's stored state, a fake backend with its own state and faults, and a log of sent
 * requests. Each test signs in the demo student and clears the request log, so only the page's own
 * requests are counted. It then sets stored flags and backend state, opens the page and drives a
 * switch, the load or the parental entry. Afterwards it checks the backend state, the stored flags
 * and personal record, the switch values, the last notice and the exact requests sent.
 */
#include "demo_student.h"
#include "page_fixture.h"
#include "settings2_model.h"
#include "settings_test_support.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Registering SettingsPage as a metatype lets it serve as a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(SettingsPage)

namespace {
// Reads both stored notification flags into one Json value, so a single QCOMPARE_JSON checks them
// together and names both in a failure message.
Json flags(const PageFixture &fixture) {
    return Json{{"timetable", fixture.state.TimetableNotification()},
                {"grades", fixture.state.GradeNotification()}};
}
} // namespace

class TestSettingsPages : public QObject {
    Q_OBJECT

private slots:
    // A switch sends its new position with the other flag as the backend has it (stored after the
    // page opened, as its load does); what is stored after a good answer depends on the switch, and
    // a refused switch goes back.
    void switchSendsBothPositions_data() {
        QTest::addColumn<SettingsPage>("page");
        QTest::addColumn<bool>("grade");     // which switch moves
        QTest::addColumn<bool>("value");     // to which position
        QTest::addColumn<QString>("opened"); // stored flags as the page opens: timetable, grade
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("fault"); // on "/api/notifications"
        QTest::addColumn<QString>("sent");  // what the backend holds afterwards
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("notice");
        // Every row is added once for each page form, so both forms must behave the same; the name
        // only labels the row.
        for (SettingsPage page : {SettingsPage::Tab, SettingsPage::Older}) {
            const char *name = page == SettingsPage::Tab ? "tab" : "older page";
            // Each flag string is read as timetable then grade, with "1" for on. Here the grade
            // switch is turned off while both flags are on, so the backend gets timetable on and
            // grade off and the store keeps the same.
            QTest::addRow("%s: grade off", name) << page << true << false << "11"
                                                 << "11" << QString() << "10"
                                                 << "10"
                                                 << "Updated";
            // The page opens with both flags off, then the store gets timetable on. Turning grade
            // on therefore sends "11", taking the timetable flag from the store as it is when the
            // switch moves, not as it was at opening.
            QTest::addRow("%s: grade on sends the timetable flag the load stored", name)
                << page << true << true << "00"
                << "10" << QString() << "11"
                << "11"
                << "Updated";
            // The store holds timetable on and grade off when timetable is switched off. The grade
            // off that is sent comes from the store, so the stored result "00" differs from the
            // opening state only in the timetable flag.
            QTest::addRow("%s: timetable off stores only its flag", name) << page << false << false << "11"
                                                                          << "10" << QString() << "00"
                                                                          << "00"
                                                                          << "Updated";
            QTest::addRow("%s: timetable on stores both", name) << page << false << true << "01"
                                                                << "00" << QString() << "10"
                                                                << "10"
                                                                << "Updated";
            // A refused POST leaves the store at its meanwhile value "11", and the notice reports
            // the failure. The sent column is not checked against the backend when a fault is set.
            QTest::addRow("%s: refused", name) << page << true << false << "11"
                                               << "11" << u"{\"status\":500}"_s << "10"
                                               << "11"
                                               << "Fehlgeschlagen";
            // With the connection dropped, the outcome must match a refusal: the store is
            // unchanged, the failure notice is shown and the switch returns to its old position.
            QTest::addRow("%s: no connection", name) << page << true << false << "11"
                                                     << "11" << u"{\"drop\":true}"_s << "10"
                                                     << "11"
                                                     << "Fehlgeschlagen";
        }
    }

    void switchSendsBothPositions() {
        QFETCH(SettingsPage, page);
        QFETCH(bool, grade);
        QFETCH(bool, value);
        QFETCH(QString, opened);
        QFETCH(QString, meanwhile);
        QFETCH(QString, fault);
        QFETCH(QString, sent);
        QFETCH(QString, stored);
        QFETCH(QString, notice);
        PageFixture fixture;
        QVERIFY(signInDemoStudent(fixture.context().backend, fixture.state));
        // Clearing the log drops the sign-in requests, so the single-entry comparison at the end
        // counts only the switch's POST.
        fixture.network.sent.clear();
        fixture.state.setTimetableNotification(opened[0] == u'1');
        fixture.state.setGradeNotification(opened[1] == u'1');
        // The backend holds the opposite of what is expected to be sent.
        fixture.server.state().timetableNotifications = sent[0] != u'1';
        // Because the backend starts with the inverse of the expected result, the checks after the
        // switch can only pass if the POST actually wrote both flags.
        fixture.server.state().gradeNotifications = sent[1] != u'1';
        const auto model = startSettingsPage(page, fixture);
        // These flags are set after the page has opened, in the way a load stores a status answer,
        // so the switch must read the current store rather than a copy taken at opening.
        fixture.state.setTimetableNotification(meanwhile[0] == u'1');
        fixture.state.setGradeNotification(meanwhile[1] == u'1');
        if (!fault.isEmpty())
            fixture.fault(u"/api/notifications"_s, *Fault::fromJson(Json::parse(fault.toStdString())));

        // waitFor blocks until the switch's coroutine ends, so every check below sees the final
        // state after the answer or the failure.
        QCoro::waitFor(grade ? model->switchGrade(value) : model->switchTimetable(value));

        if (fault.isEmpty()) {
            QCOMPARE(fixture.server.state().timetableNotifications, sent[0] == u'1');
            QCOMPARE(fixture.server.state().gradeNotifications, sent[1] == u'1');
        }
        QCOMPARE_JSON(flags(fixture),
                      Json({{"timetable", stored[0] == u'1'}, {"grades", stored[1] == u'1'}}));
        // On success the switch shows the position it was moved to. On failure it falls back to
        // the stored position at the time of the move; for example, a refused grade off with
        // meanwhile "11" shows on again.
        const bool shown = fault.isEmpty() ? value : (grade ? meanwhile[1] : meanwhile[0]) == u'1';
        QCOMPARE(grade ? model->gradeSwitchValue() : model->timetableSwitchValue(), shown);
        QCOMPARE(fixture.lastNotice(), notice);
        // The notice colour depends only on success, so every Updated row shares one colour and
        // every failure row the other.
        QCOMPARE(fixture.lastNoticeColor().rgba(), notice == u"Updated"_s ? 0x4C02FFF4u : 0xFFE65454u);
        // Even a dropped request is logged as sent, so every row expects exactly one authenticated
        // POST.
        QCOMPARE(fixture.network.sentTexts(), QStringList{u"POST /api/notifications Bearer"_s});
    }

    // In parental mode the switches still send "Bearer"; the e-mail line and the parental entry
    // are the view's to hide.
    void parentalModeSendsBearer() {
        PageFixture fixture;
        QVERIFY(signInDemoStudent(fixture.context().backend, fixture.state));
        fixture.network.sent.clear();
        // Parental mode is set before start, and the check after start shows that the model reads
        // it from the store.
        fixture.state.setIsParentalMode(true);
        Settings2Model model;
        model.setContext(fixture.context());
        model.start();
        QVERIFY(model.isParentalMode());
        QCoro::waitFor(model.switchGrade(true));
        QCOMPARE(fixture.network.sentTexts().constLast(), u"POST /api/notifications Bearer"_s);
    }

    // "Eltern Zugriff" with no account stored reads it first, then opens the parental access page.
    void parentalEntryReadsTheAccountAndOpensItsPage() {
        PageFixture fixture;
        QVERIFY(signInDemoStudent(fixture.context().backend, fixture.state));
        fixture.network.sent.clear();
        Settings2Model model;
        model.setContext(fixture.context());
        model.start();
        // openParentalAccess returns a pending action; the spy waits for its finished signal,
        // which comes only after the account read and the navigation.
        QSignalSpy finished(model.openParentalAccess(), &PendingAction::finished);
        QVERIFY(finished.wait());
        QVERIFY(fixture.router.location().startsWith(u"/parentalControl"_s));
        // Because no account is stored, the code request must appear among the requests sent,
        // showing that the account was read before the page opened.
        QVERIFY(fixture.network.sentTexts().contains(u"GET /api/parent/code Bearer"_s));
    }

    // The status answer is stored and the switches show it.
    void loadShowsTheStatusOnTheSwitches() {
        PageFixture fixture;
        QVERIFY(signInDemoStudent(fixture.context().backend, fixture.state));
        fixture.network.sent.clear();
        // The backend holds both flags on, so after load both the store and the two switches must
        // show on.
        fixture.server.state().timetableNotifications = true;
        fixture.server.state().gradeNotifications = true;
        const auto model = startSettingsPage(SettingsPage::Tab, fixture);
        QCoro::waitFor(model->load());
        QCOMPARE_JSON(flags(fixture), Json({{"timetable", true}, {"grades", true}}));
        QVERIFY(model->gradeSwitchValue());
        QVERIFY(model->timetableSwitchValue());
        // The blank record of the store's default counts as a record: no details request.
        QCOMPARE(fixture.network.sentTexts(), QStringList{u"GET /api/notifications/status Bearer"_s});
        QCOMPARE(model->firstName(), u" "_s);
    }

    // The details step runs even when the page closed while the status request ran: the record
    // is the store's, and the next opening finds it.
    void detailsStoredAfterThePageClosed_data() {
        QTest::addColumn<SettingsPage>("page");
        QTest::newRow("tab") << SettingsPage::Tab;
        QTest::newRow("older page") << SettingsPage::Older;
    }
    void detailsStoredAfterThePageClosed() {
        QFETCH(SettingsPage, page);
        PageFixture fixture;
        QVERIFY(signInDemoStudent(fixture.context().backend, fixture.state));
        // An empty personal record makes the load request the details after the status.
        fixture.state.setPersonalInfo(Json());
        fixture.network.sent.clear();
        // Holding the status request keeps the load suspended, so the page can be closed partway
        // through.
        fixture.fault(u"/api/notifications/status"_s, Fault{.hold = true});
        auto model = startSettingsPage(page, fixture);
        // Tying the load task to the router rather than the model keeps it running after the model
        // is destroyed below.
        QCoro::connect(model->load(), &fixture.router, [] {});
        QTRY_COMPARE(fixture.server.heldCount(), 1);
        // The model is destroyed while the status request is held, which is the page closing
        // mid-load.
        model.reset();

        // Faults are cleared before release so that the details request which follows gets a
        // normal answer.
        fixture.server.faults().clear();
        fixture.server.releaseHeld();
        QTRY_COMPARE(fixture.network.sentTexts().size(), 2);
        // Waiting until nothing is in flight ensures the details answer has been stored before the
        // record is read.
        QTRY_COMPARE(fixture.network.inFlight, 0);
        QCOMPARE(fixture.network.sentTexts().value(1), u"GET /api/details Bearer"_s);
        QCOMPARE(fixture.state.PersonalInfo().value("Vorname", std::string()), "Lena");
    }

    // A switch moved while the status request runs keeps its position; the other shows the status.
    void switchMovedDuringTheLoadKeepsItsPosition() {
        PageFixture fixture;
        QVERIFY(signInDemoStudent(fixture.context().backend, fixture.state));
        fixture.server.state().timetableNotifications = true;
        fixture.server.state().gradeNotifications = false;
        const auto model = startSettingsPage(SettingsPage::Tab, fixture);
        // Both the status and the switch's POST are held; only the status has been sent when the
        // held count reaches one.
        fixture.fault(u"/api/notifications/status"_s, Fault{.hold = true});
        fixture.fault(u"/api/notifications"_s, Fault{.hold = true});
        QCoro::connect(model->load(), model.get(), [] {});
        QTRY_COMPARE(fixture.server.heldCount(), 1);
        QCoro::connect(model->switchGrade(true), model.get(), [] {});
        // The switch shows its new position at once, before any request for it has been answered.
        QVERIFY(model->gradeSwitchValue());

        fixture.server.faults().clear();
        fixture.server.releaseHeld();
        QTRY_VERIFY(fixture.network.sentTexts().contains(u"POST /api/notifications Bearer"_s));
        QTRY_COMPARE(fixture.network.inFlight, 0);
        // The timetable switch was not touched, so it takes the backend's status of on; the grade
        // switch keeps the on it was moved to, even though the status said off.
        QVERIFY(model->timetableSwitchValue());
        QVERIFY(model->gradeSwitchValue());
        // The switch waited for the status: the timetable flag it sent is the backend's own.
        QVERIFY(fixture.server.state().timetableNotifications);
        QVERIFY(fixture.server.state().gradeNotifications);
    }

    // A status answer that cannot be read, or a details request that fails, leaves what is
    // stored; a missing record shows as empty texts, never as "null".
    void loadFailures_data() {
        QTest::addColumn<SettingsPage>("page");
        QTest::addColumn<QString>("statusAnswer");
        QTest::addColumn<QString>("detailsFault");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("sent");
        const QStringList both{u"GET /api/notifications/status Bearer"_s, u"GET /api/details Bearer"_s};
        for (SettingsPage page : {SettingsPage::Tab, SettingsPage::Older}) {
            const char *name = page == SettingsPage::Tab ? "tab" : "older page";
            QTest::addRow("%s: status without flags, details good", name)
                << page << u"{\"malformed\":true}"_s << QString() << "01"
                << "Lena Meier" << both;
            QTest::addRow("%s: status refused, details refused", name)
                << page << u"{\"status\":500}"_s << u"{\"status\":500}"_s << "01"
                << " " << both;
            QTest::addRow("%s: details without connection", name)
                << page << QString() << u"{\"drop\":true}"_s << "10"
                << " " << both;
        }
    }

    void loadFailures() {
        QFETCH(SettingsPage, page);
        QFETCH(QString, statusAnswer);
        QFETCH(QString, detailsFault);
        QFETCH(QString, stored);
        QFETCH(QString, header);
        QFETCH(QStringList, sent);
        PageFixture fixture;
        QVERIFY(signInDemoStudent(fixture.context().backend, fixture.state));
        fixture.network.sent.clear();
        // The store starts with timetable off and grade on ("01"), the inverse of the backend's
        // "10", so a stored "10" proves that the status answer was read and stored.
        fixture.state.setGradeNotification(true);
        fixture.state.setPersonalInfo(Json());
        fixture.server.state().timetableNotifications = true;
        fixture.server.state().gradeNotifications = false;
        // A "malformed" answer gives a status reply the model cannot read, which must leave the
        // stored flags as they were.
        if (!statusAnswer.isEmpty())
            fixture.fault(u"/api/notifications/status"_s,
                          *Fault::fromJson(Json::parse(statusAnswer.toStdString())));
        if (!detailsFault.isEmpty())
            fixture.fault(u"/api/details"_s, *Fault::fromJson(Json::parse(detailsFault.toStdString())));
        const auto model = startSettingsPage(page, fixture);
        // All three rows expect both requests, so the details step runs even when the status
        // fails.
        QCoro::waitFor(model->load());
        QCOMPARE_JSON(flags(fixture),
                      Json({{"timetable", stored[0] == u'1'}, {"grades", stored[1] == u'1'}}));
        // With no record, first and last name are both empty and the joined header is a single
        // space; a "null" text would show up here.
        QCOMPARE(QStringList({model->firstName(), model->lastName()}).join(u' '), header);
        QCOMPARE(fixture.network.sentTexts(), sent);
    }
};

QTEST_GUILESS_MAIN(TestSettingsPages)
#include "tst_settings_pages.moc"
