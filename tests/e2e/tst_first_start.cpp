#include "program_on_screen.h"
#include "vantor/storage/preferences_store.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Where the controls are, from the pages' fixed layout: the cafeteria entry's header is 210 high;
// its centred panel's column starts 16 lower and holds, 8 apart, the school dropdown (60 high),
// "Ansehen" (52 high, 8 down in a space of 64) and "Intranet Login" (52 high). The menu page's
// back arrow sits at the left of its 56 high title bar; the tour's "SKIP" (16 high text with 20
// around it) at the bottom right of the window.
constexpr int cafeteriaColumnTop = 210 + 16;
QPoint cafeteriaSchoolDropDown(QSize window) {
    return {window.width() / 2, cafeteriaColumnTop + 30};
}
QPoint cafeteriaViewButton(QSize window) {
    return {window.width() / 2, cafeteriaColumnTop + 60 + 8 + 8 + 26};
}
QPoint cafeteriaSignInButton(QSize window) {
    return {window.width() / 2, cafeteriaColumnTop + 60 + 8 + 64 + 8 + 26};
}
const QPoint menuBackArrow{28, 28};
QPoint tourSkip(QSize window) {
    return {window.width() - 36, window.height() - 30};
}

const QSize wide(1280, 800);
const QSize narrow(400, 800);

} // namespace

// A new student's first road through the real window: the cafeteria menu of another school
// first, then the sign-in with the school picked from the dropdown, and the first-start tour when
// the first full load did not come to its end, in the wide and in the narrow window.
class TestFirstStart : public QObject {
    Q_OBJECT

    ProgramOnScreen run;

    std::optional<PreferenceValue> stored(const QString &key) const {
        PreferencesStore preferences(run.dataFolder());
        preferences.load();
        return preferences.value(key);
    }

private slots:
    void cleanup() { run.stop(); }

    void cafeteriaVisitThenSignInWithThePickedSchool() {
        QVERIFY(run.startBackend());
        QVERIFY(run.start(wide));
        QVERIFY(run.shows("page on screen \"LoginWidget\""));
        QVERIFY(run.shows("school list in: 3 schools"));
        QVERIFY(run.screenshot(u"first-start-01-sign-in"_s));

        // The e-mail field has the focus; the password field, "Login", "Elternzugriff" and
        // "Mensa Menü" follow.
        run.forgetLog();
        QVERIFY(run.press({u"Tab"_s, u"Tab"_s, u"Tab"_s, u"Tab"_s, u"space"_s}));
        QVERIFY(run.shows("page on screen \"MensaLoginWidget\""));
        QVERIFY(run.shows("school list in: 3 schools"));
        // Another school than the student's: the second in the list.
        QVERIFY(run.click(cafeteriaSchoolDropDown(wide)));
        QVERIFY(run.shows("menu open"));
        QVERIFY(run.screenshot(u"first-start-02-cafeteria-dropdown"_s));
        QVERIFY(run.press({u"Home"_s, u"Down"_s, u"Return"_s}));
        QVERIFY(run.shows("menu closed"));
        QVERIFY(run.screenshot(u"first-start-03-cafeteria-school"_s));
        run.forgetLog();
        QVERIFY(run.click(cafeteriaViewButton(wide)));
        QVERIFY(run.shows("page on screen \"MensaMenu2OnlyMensaWidget\""));
        QVERIFY(run.answered(u"/api/mensa/noAuth"_s, 200));
        QVERIFY(run.clickUntilShown(menuBackArrow, "back to \"MensaLoginWidget\""));
        QVERIFY(run.screenshot(u"first-start-04-back-on-the-cafeteria-entry"_s));
        run.forgetLog();
        QVERIFY(run.click(cafeteriaSignInButton(wide)));
        QVERIFY(run.shows("page on screen \"LoginWidget\""));
        QVERIFY(run.shows("school list in: 3 schools"));

        // The student's school from the dropdown (before the e-mail field, which has the focus;
        // the page's panel may still be moving in), then the e-mail and the password.
        run.forgetLog();
        QVERIFY(run.press({u"shift+Tab"_s, u"space"_s}));
        QVERIFY(run.shows("menu open"));
        QVERIFY(run.screenshot(u"first-start-05-sign-in-dropdown"_s));
        QVERIFY(run.press({u"Home"_s, u"Return"_s}));
        QVERIFY(run.shows("menu closed"));
        QVERIFY(run.screenshot(u"first-start-06-sign-in-school"_s));
        // The first full load waits long on its first answer, so that the program is closed
        // before the load comes to its end.
        run.backend().faults().set(u"/api/timetable"_s, Fault{.delay = 60s});
        QVERIFY(run.press({u"Tab"_s}));
        QVERIFY(run.type(demoEmail));
        QVERIFY(run.press({u"Tab"_s}));
        QVERIFY(run.type(demoPassword));
        QVERIFY(run.screenshot(u"first-start-07-sign-in-filled"_s));
        QVERIFY(run.press({u"Tab"_s, u"space"_s}));

        QVERIFY(run.shows("go \"/fullfetchPage\"\ntafelo.router: page on screen \"FullfetchPageWidget\""));
        QVERIFY(run.screenshot(u"first-start-08-first-full-load"_s));
        // The cloud account did not exist yet: an expected failure that shows no notice.
        QVERIFY2(!run.log().contains("notice on screen:"), run.log().constData());
        run.stop();
        QCOMPARE(stored(u"vt_previousSchool"_s), std::optional<PreferenceValue>(u"Gymnasium Münsterplatz"_s));
        QCOMPARE(stored(u"vt_isNotFirstStart"_s), std::nullopt);
    }

    // The day list and the day tabs are not in the wide layout: the tour starts with the week switch.
    void tourInTheWideWindow() {
        QVERIFY(run.startBackend());
        QVERIFY(run.start(wide));
        QVERIFY(run.shows("showing \"HomePageWidget\" at \"/\""));
        QVERIFY(run.shows("coach mark on screen: Verschiedene Wochen"));
        QTest::qWait(400); // the card fades in
        QVERIFY(run.screenshot(u"first-start-09-tour-wide"_s));
    }

    void tourInTheNarrowWindowSkippedToTheFirstFullLoad() {
        QVERIFY(run.startBackend());
        QVERIFY(run.start(narrow));
        QVERIFY(run.shows("showing \"HomePageWidget\" at \"/\""));
        // The lesson list's card when the list of the day it shows is on screen, else the day tabs'.
        QVERIFY(run.shows("coach mark on screen: "));
        QTest::qWait(400); // the card and "SKIP" fade in
        QVERIFY(run.screenshot(u"first-start-10-tour-narrow"_s));

        run.forgetLog();
        QVERIFY(run.click(tourSkip(narrow)));
        QVERIFY(run.shows("push \"/fullfetchPage\"\ntafelo.router: page on screen \"FullfetchPageWidget\""));
        QVERIFY(run.screenshot(u"first-start-11-skipped-to-the-first-full-load"_s));
        QVERIFY(
            run.shows("go \"/homePage?isLoaded=false\"\ntafelo.router: page on screen \"HomePageWidget\""));
        run.stop();
        QCOMPARE(stored(u"vt_isNotFirstStart"_s), std::optional<PreferenceValue>(true));
    }
};

QTEST_GUILESS_MAIN(TestFirstStart)
#include "tst_first_start.moc"
