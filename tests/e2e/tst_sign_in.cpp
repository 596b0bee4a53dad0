#include "program_on_screen.h"
#include "vantor/storage/preferences_store.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The demo student signs in with the school and e-mail of an earlier sign-in preset, and the
// next start, against a new backend from the kept state, skips the sign-in.
class TestSignIn : public QObject {
    Q_OBJECT

    ProgramOnScreen run;

    QString storedWeekTable() const {
        PreferencesStore stored(run.dataFolder());
        stored.load();
        const std::optional<PreferenceValue> rows = stored.value(u"vt_TimetableLandscape"_s);
        return rows && std::holds_alternative<QStringList>(*rows) ? std::get<QStringList>(*rows).join(u'\n')
                                                                  : QString();
    }

private slots:
    void cleanup() { run.stop(); }

    void studentSignsInAndTheNextStartSkipsTheSignIn() {
        QVERIFY(run.startBackend());

        // The school and the e-mail of an earlier sign-in are preset; the password is typed.
        QVERIFY(run.startAndSignIn(demoSchool, demoEmail, demoPassword));

        QVERIFY(run.shows("go \"/fullfetchPage\"\ntafelo.router: page on screen \"FullfetchPageWidget\""));
        QVERIFY(
            run.shows("go \"/homePage?isLoaded=false\"\ntafelo.router: page on screen \"HomePageWidget\""));
        // One load, which no step left early.
        QCOMPARE(run.log().count("first full load starts for a student"), 1);
        QVERIFY(!run.log().contains("load step failed"));
        QVERIFY(run.answers().contains(QPair<QString, int>(u"/api/token"_s, 200)));
        // The home page's own load stores the week table, whose rows hold the split slot's second
        // lesson too.
        QTRY_VERIFY_WITH_TIMEOUT(storedWeekTable().contains(u"\"subjectName\":\"Italienisch\""_s), 15000);
        run.stop();

        PreferencesStore stored(run.dataFolder());
        stored.load();
        QCOMPARE(stored.value(u"vt_isNotFirstStart"_s), std::optional<PreferenceValue>(true));
        QCOMPARE(stored.value(u"vt_isParentalMode"_s), std::optional<PreferenceValue>(false));
        QVERIFY(stored.contains(u"vt_TimetableResponse"_s));

        // The next run: a new backend from the kept state on another port. The stored sessions
        // are still valid there, so the program goes past the sign-in page to the home route and
        // loads the week without being refused.
        QVERIFY(run.startBackend());
        QVERIFY(run.start());
        QVERIFY(run.shows("showing \"HomePageWidget\" at \"/\""));
        QVERIFY(run.answered(u"/api/timetable"_s, 200));
        QVERIFY(!run.log().contains("\"LoginWidget\""));
        for (const auto &[path, status] : run.answers())
            QVERIFY2(status != 401, qPrintable(path));
    }
};

QTEST_GUILESS_MAIN(TestSignIn)
#include "tst_sign_in.moc"
