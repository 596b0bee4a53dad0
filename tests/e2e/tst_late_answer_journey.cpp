#include "app_state_fields.h"
#include "program_on_screen.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The student opens the absences while the backend is slow to answer and logs out before it
// does: the answer that comes afterwards leaves no trace of the student on the device.
class TestLateAnswerJourney : public QObject {
    Q_OBJECT

    ProgramOnScreen run;

private slots:
    void cleanup() { run.stop(); }

    void absencesAnsweredAfterTheLogOutAreDropped() {
        QVERIFY(run.startBackend());
        QVERIFY(run.startAndSignIn(demoSchool, demoEmail, demoPassword));
        QVERIFY(run.shows("page on screen \"HomePageWidget\""));
        QVERIFY(filesUnder(run.dataFolder()).contains("Kurs_Anlass"));

        run.backend().faults().set(u"/api/absences"_s, Fault{.hold = true});
        QVERIFY(run.clickUntilShown(wideWindow::absencesTab, "page on screen \"AbsencesWidget\""));
        QTRY_COMPARE_WITH_TIMEOUT(run.backend().heldCount(), 1, 15000);
        QVERIFY(run.screenshot(u"late_answer_absences_waiting"_s));

        run.forgetLog();
        QVERIFY(run.clickUntilShown(wideWindow::settingsTab, "page on screen \"Settings2Widget\""));
        // A notice may float over the button until its time is up, and take the clicks meanwhile.
        QVERIFY(run.clickUntilShown(wideWindow::logOutButton, "page on screen \"LoginWidget\""));
        QVERIFY(!filesUnder(run.dataFolder()).contains("Kurs_Anlass"));

        run.forgetLog();
        run.backend().faults().clear();
        run.backend().releaseHeld();
        QVERIFY(run.answered(u"/api/absences"_s, 200));
        // The program had its time to handle the answer: the sign-in page still shows, and
        // nothing of the absences was written.
        QVERIFY(!run.shows("page on screen", 2000));
        QVERIFY(run.screenshot(u"late_answer_after_release"_s));
        QVERIFY(!filesUnder(run.dataFolder()).contains("Kurs_Anlass"));
    }
};

QTEST_GUILESS_MAIN(TestLateAnswerJourney)
#include "tst_late_answer_journey.moc"
