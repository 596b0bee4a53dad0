/*
 * Exercises AppLifecycleObserver against a real VTAppState, which stores its preferences in a
 * temporary folder and its credentials in memory, with a clock the test moves by hand. A pause
 * notes the time and clears the foreground flag. A resume at least 120 seconds later sets the flag
 * again, saves it in the preferences and logs how many whole minutes passed. The tests also map Qt
 * application states to lifecycle states and check that runCustomAction turns a thrown step into
 * one debug line.
 */
#include "custom_code/actions/app_lifecycle_observer.h"

#include "app_state.h"
#include "debug_capture.h"
#include "memory_credential_store.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

// Registering these types lets QTest use them as data columns.
Q_DECLARE_METATYPE(AppLifecycleState)
Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// Members are built in declaration order: the folder exists before the preferences use its path,
// and the state has both stores before the observer binds to it.
struct Fixture {
    QTemporaryDir folder;
    PreferencesStore prefs{folder.path()};
    MemoryCredentialStore credentials;
    VTAppState state{prefs, credentials};
    QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
    // The observer reads the time only through this lambda, so a test moves f.now instead of
    // waiting.
    AppLifecycleObserver observer{state, [this] { return now; }};
};

} // namespace

class TestAppLifecycleObserver : public QObject {
    Q_OBJECT

private slots:
    void returnToForeground_data() {
        QTest::addColumn<int>("secondsAway");
        QTest::addColumn<bool>("foregroundAgain");
        QTest::addColumn<QString>("line");
        const QString tooShort = u"App is in foreground but was in background for less than 2 minutes"_s;
        // 119 seconds is one second short of the two-minute threshold, so the flag stays false.
        QTest::newRow("1 min 59 s") << 119 << false << tooShort;
        QTest::newRow("a few seconds") << 3 << false << tooShort;
        // Exactly 120 seconds already counts as long enough.
        QTest::newRow("2 min 0 s") << 120 << true << u"App is in foreground after 2 minutes in background"_s;
        // 659 seconds is 10 min 59 s, but the message shows whole minutes, cut down to 10.
        QTest::newRow("10 min 59 s") << 659 << true
                                     << u"App is in foreground after 10 minutes in background"_s;
    }
    void returnToForeground() {
        QFETCH(int, secondsAway);
        QFETCH(bool, foregroundAgain);
        QFETCH(QString, line);
        Fixture f;
        // Starting from true shows that the pause is what clears the flag.
        f.state.setIsForegroundAgain(true);
        QSignalSpy changed(&f.state, &VTAppState::changed);
        DebugCapture debug;

        f.observer.onLifecycleChange(AppLifecycleState::Paused);
        QVERIFY(!f.state.isForegroundAgain());
        f.now = f.now.addSecs(secondsAway);
        f.observer.onLifecycleChange(AppLifecycleState::Resumed);

        QCOMPARE(f.state.isForegroundAgain(), foregroundAgain);
        // The flag is also saved under vt_isForegroundAgain, holding whichever value the row
        // expects.
        QCOMPARE(f.prefs.value(u"vt_isForegroundAgain"_s), std::optional(PreferenceValue(foregroundAgain)));
        QCOMPARE(debug.messages(), (QStringList{u"App is in background"_s, line}));
        // changed fires once for the pause, and a second time only when the resume sets the flag
        // again.
        QCOMPARE(changed.count(), foregroundAgain ? 2 : 1);

        // The noted time is forgotten: a second resume does nothing.
        f.observer.onLifecycleChange(AppLifecycleState::Resumed);
        // There are still only two lines, so the second resume logged nothing.
        QCOMPARE(debug.messages().size(), 2);
    }

    // A second pause replaces the noted time, so the resume measures only the last 60 seconds, not
    // 360, and the flag stays false.
    void laterPauseCounts() {
        Fixture f;
        f.observer.onLifecycleChange(AppLifecycleState::Paused);
        f.now = f.now.addSecs(300);
        f.observer.onLifecycleChange(AppLifecycleState::Paused);
        f.now = f.now.addSecs(60);
        f.observer.onLifecycleChange(AppLifecycleState::Resumed);
        QVERIFY(!f.state.isForegroundAgain());
    }

    void otherChangesDoNothing_data() {
        QTest::addColumn<AppLifecycleState>("change");
        QTest::newRow("resume without pause") << AppLifecycleState::Resumed;
        QTest::newRow("inactive") << AppLifecycleState::Inactive;
        QTest::newRow("hidden") << AppLifecycleState::Hidden;
        QTest::newRow("detached") << AppLifecycleState::Detached;
    }
    // None of these changes logs a line or writes the flag to the preferences.
    void otherChangesDoNothing() {
        QFETCH(AppLifecycleState, change);
        Fixture f;
        DebugCapture debug;
        f.observer.onLifecycleChange(change);
        QVERIFY(debug.messages().isEmpty());
        QVERIFY(!f.prefs.contains(u"vt_isForegroundAgain"_s));
    }

    void qtApplicationStates_data() {
        QTest::addColumn<Qt::ApplicationState>("qtState");
        QTest::addColumn<AppLifecycleState>("expected");
        QTest::newRow("active") << Qt::ApplicationActive << AppLifecycleState::Resumed;
        // Every Qt state other than ApplicationActive maps to Paused.
        QTest::newRow("inactive") << Qt::ApplicationInactive << AppLifecycleState::Paused;
        QTest::newRow("hidden") << Qt::ApplicationHidden << AppLifecycleState::Paused;
        QTest::newRow("suspended") << Qt::ApplicationSuspended << AppLifecycleState::Paused;
    }
    void qtApplicationStates() {
        QFETCH(Qt::ApplicationState, qtState);
        QFETCH(AppLifecycleState, expected);
        QCOMPARE(lifecycleStateFor(qtState), expected);
    }

    // Registering the observer may throw; start-up then goes on without it.
    void startUpStepThatThrowsLeavesOneLine_data() {
        QTest::addColumn<std::function<void()>>("step");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no error") << std::function<void()>([] {}) << QStringList();
        QTest::newRow("error with a text")
            << std::function<void()>([] { throw std::runtime_error("no application object"); })
            << QStringList{u"Custom Action Error: no application object"_s};
        // A thrown value that is not a std::exception carries no text, so the line reads "unknown
        // error".
        QTest::newRow("error without a text") << std::function<void()>([] { throw 42; })
                                              << QStringList{u"Custom Action Error: unknown error"_s};
    }

    void startUpStepThatThrowsLeavesOneLine() {
        QFETCH(std::function<void()>, step);
        QFETCH(QStringList, lines);
        DebugCapture capture;
        // runCustomAction catches whatever the step throws, so the test carries on and checks only
        // the captured lines.
        runCustomAction(step);
        QCOMPARE(capture.messages(), lines);
    }
};

QTEST_GUILESS_MAIN(TestAppLifecycleObserver)
#include "tst_app_lifecycle_observer.moc"
