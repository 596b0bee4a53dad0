#include "app_state_fields.h"
#include "program_on_screen.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString school = u"Gymnasium Münsterplatz"_s;
const QString email = u"lena.meier@gymi-muensterplatz.ch"_s;
const QString password = u"Tafelo-Demo-2026"_s;

// Where the tab bar's tabs and the log-out button stand in a window of 1280 by 800.
const QPoint absencesTab(640, 760);
const QPoint settingsTab(1143, 760);
const QPoint logOutButton(640, 693);

} // namespace

// The student opens the absences while the backend is slow to answer and logs out before it
// does: the answer that comes afterwards leaves no trace of the student on the device.
class TestLateAnswerJourney : public QObject {
    Q_OBJECT

    ProgramOnScreen run;

private slots:
    void cleanup() { run.stop(); }

    void absencesAnsweredAfterTheLogOutAreDropped() {
        QVERIFY(run.startBackend());
        QVERIFY(run.startAndSignIn(school, email, password));
        QVERIFY(run.shows("page on screen \"HomePageWidget\""));
        QVERIFY(filesUnder(run.dataFolder()).contains("Kurs_Anlass"));

        run.backend().faults().set(u"/api/absences"_s, Fault{.hold = true});
        QVERIFY(run.clickUntilShown(absencesTab, "page on screen \"AbsencesWidget\""));
        QTRY_COMPARE_WITH_TIMEOUT(run.backend().heldCount(), 1, 15000);
        QVERIFY(run.screenshot(u"late_answer_absences_waiting"_s));

        run.forgetLog();
        QVERIFY(run.clickUntilShown(settingsTab, "page on screen \"Settings2Widget\""));
        // A notice may float over the button until its time is up, and take the clicks meanwhile.
        QVERIFY(run.clickUntilShown(logOutButton, "page on screen \"LoginWidget\""));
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
