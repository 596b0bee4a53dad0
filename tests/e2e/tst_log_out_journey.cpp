#include "program_on_screen.h"
#include "vantor/storage/preferences_store.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Where the settings tab's grade switch stands in a window of 1280 by 800.
const QPoint gradeSwitch(892, 158);

} // namespace

// The demo student signs in, switches the grade notifications on the settings tab and logs out;
// the next start shows the sign-in page again.
class TestLogOutJourney : public QObject {
    Q_OBJECT

    ProgramOnScreen run;

private slots:
    void cleanup() { run.stop(); }

    void signInSwitchLogOutAndStartAgain() {
        QVERIFY(run.startBackend());
        QVERIFY(run.startAndSignIn(demoSchool, demoEmail, demoPassword));
        QVERIFY(run.shows("page on screen \"HomePageWidget\""));

        // A dialog the home page may offer is closed by the first click beside it.
        QVERIFY(run.clickUntilShown(wideWindow::settingsTab, "page on screen \"Settings2Widget\""));
        QVERIFY(run.answered(u"/api/notifications/status"_s, 200));
        const bool gradeWas = run.backend().state().gradeNotifications;
        run.forgetLog();
        QVERIFY(run.click(gradeSwitch));
        QVERIFY(run.shows("notice on screen: \"Updated\""));
        QCOMPARE(run.backend().state().gradeNotifications, !gradeWas);
        QVERIFY(run.screenshot(u"log_out_journey_settings"_s));

        // The notice floats over the button until its time is up, and takes the clicks meanwhile.
        run.forgetLog();
        QVERIFY(run.clickUntilShown(wideWindow::logOutButton, "page on screen \"LoginWidget\""));
        QVERIFY(run.answered(u"/api/logout"_s, 200));
        run.stop();

        PreferencesStore stored(run.dataFolder());
        stored.load();
        QCOMPARE(stored.value(u"vt_previousUser"_s), std::optional<PreferenceValue>(demoEmail));
        QCOMPARE(stored.value(u"vt_GradeNotification"_s), std::optional<PreferenceValue>(false));

        QVERIFY(run.startBackend());
        QVERIFY(run.start());
        QVERIFY(run.shows("page on screen \"LoginWidget\""));
        QVERIFY(!run.log().contains("\"HomePageWidget\""));
    }
};

QTEST_GUILESS_MAIN(TestLogOutJourney)
#include "tst_log_out_journey.moc"
