/*
 * Tests the notification options page: the nine flags it shows, stores and sends, the timetable
 * and grade master switches, the shared date-or-weekday switch, and saving. Flags are compared as
 * strings of 0 and 1, built by flagText and read back by flagList. open signs the demo student in,
 * clears the sent log and pushes the page over the tab before starting the model, so later checks
 * see only the page's own requests. One case opens the page while a settings request is held at
 * the server, then follows the master switches once that answer arrives.
 */
#include "demo_student.h"
#include "notification_manager_model.h"
#include "page_fixture.h"
#include "settings_model.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Each flag becomes '1' or '0' in list order; for example true, false, true gives "101".
QString flagText(const QVariantList &flags) {
    QString text;
    for (const QVariant &flag : flags)
        text += flag.toBool() ? u'1' : u'0';
    return text;
}

// The same text form for the server's JSON array, so model, state and backend can be compared as
// one string.
QString flagText(const Json &flags) {
    QString text;
    for (const Json &flag : flags)
        text += flag.get<bool>() ? u'1' : u'0';
    return text;
}

// Each '1' becomes true and any other character false. An empty text gives an empty list, which
// the test uses as a stored empty list.
QList<bool> flagList(const QString &text) {
    QList<bool> flags;
    for (QChar c : text)
        flags.append(c == u'1');
    return flags;
}

// Timetable, then grade.
QString masterText(bool timetable, bool grade) {
    // For example, masterText(true, false) gives "10".
    return QString(QChar(timetable ? u'1' : u'0')) + QChar(grade ? u'1' : u'0');
}

// The master switches as the view shows them: read again each time the model tells its view.
struct ShownMasters {
    QString text;
    // read runs once now and again on every changed signal. Tying the connection to the model ends
    // it when the model is gone.
    explicit ShownMasters(NotificationManagerModel &model) {
        const auto read = [this, &model] { text = masterText(model.timetableMaster(), model.gradeMaster()); };
        read();
        QObject::connect(&model, &PageModel::changed, &model, read);
    }
};

// The settings step whose answer arrives while the options page is open.
enum class Held { StatusAnswer, SwitchAnswer };
} // namespace

Q_DECLARE_METATYPE(Held)

class TestNotificationManager : public QObject {
    Q_OBJECT

    void open(PageFixture &fixture, NotificationManagerModel &model) {
        QVERIFY(signInDemoStudent(fixture.context().backend, fixture.state));
        // The sent log is cleared after sign-in so sentTexts lists only what the page sends.
        fixture.network.sent.clear();
        fixture.router.goNamed(u"Settings2"_s);
        fixture.router.pushNamed(u"NotificationManager"_s);
        model.setContext(fixture.context());
        model.start();
    }

private slots:
    // Whatever the stored list holds, the page shows, stores and sends nine options.
    void alwaysNineOptions_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("toggled"); // -1: none
        QTest::addColumn<QString>("sent");
        QTest::newRow("nothing stored: the defaults") << QString() << "111101100" << -1 << "111101100";
        QTest::newRow("empty list after a log-out") << ""
                                                    << "111101100" << -1 << "111101100";
        // The three stored flags come first and the defaults fill the rest: "000" plus "101100"
        // gives "000101100".
        QTest::newRow("three stored") << "000"
                                      << "000101100" << -1 << "000101100";
        // Toggling index 7 turns "000101100" into "000101110", and the state then holds all nine
        // flags.
        QTest::newRow("three stored, one toggled") << "000"
                                                   << "000101100" << 7 << "000101110";
        // Nine stored flags show as they are; toggling index 0 turns "010101011" into "110101011".
        QTest::newRow("nine stored") << "010101011"
                                     << "010101011" << 0 << "110101011";
    }

    void alwaysNineOptions() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(int, toggled);
        QFETCH(QString, sent);
        PageFixture fixture;
        if (!stored.isNull())
            fixture.state.setNotificationManagement(flagList(stored));
        NotificationManagerModel model;
        open(fixture, model);
        QCOMPARE(flagText(model.options()), shown);
        if (toggled >= 0) {
            // setOption writes the state at once, before any save.
            model.setOption(toggled, !model.options().at(toggled).toBool());
            QCOMPARE(fixture.state.NotificationManagement(), flagList(sent));
        }
        QCoro::waitFor(model.saveTask());
        QCOMPARE(flagText(fixture.server.state().notificationSettings), sent);
        // A successful save shows this notice and closes the page back to /settings2.
        QCOMPARE(fixture.lastNotice(), u"Änderungen erfolgreich gespeichert!"_s);
        QCOMPARE(fixture.router.location(), u"/settings2"_s);
    }

    // The masters show and hide their rows; the rows keep their values and are sent all the same.
    void mastersAndPrivateMode() {
        PageFixture fixture;
        NotificationManagerModel model;
        open(fixture, model);
        // After sign-in both masters start off, and switching them on stores each at once.
        QVERIFY(!model.timetableMaster());
        QVERIFY(!model.gradeMaster());
        model.setTimetableMaster(true);
        model.setGradeMaster(true);
        QVERIFY(fixture.state.TimetableNotification());
        QVERIFY(fixture.state.GradeNotification());
        // "Privater Modus" is on by default: the grade and title rows are hidden.
        QVERIFY(!model.gradeDetailsVisible());
        // Options 6 and 8 start "1" and "0" by default. Ending with 6 off and 8 on turns
        // "111101100" into "111101001"; switching the masters off leaves the options untouched.
        model.setOption(6, false);
        QVERIFY(model.gradeDetailsVisible());
        model.setOption(8, true);
        model.setOption(6, true);
        QVERIFY(!model.gradeDetailsVisible());
        model.setOption(6, false);
        model.setGradeMaster(false);
        QVERIFY(!model.gradeDetailsVisible());
        model.setTimetableMaster(false);
        QCOMPARE(flagText(model.options()), u"111101001"_s);
        QCoro::waitFor(model.saveTask());
        QCOMPARE(flagText(fixture.server.state().notificationSettings), u"111101001"_s);
        // Nothing of the masters reaches the backend from here.
        QCOMPARE(fixture.network.sentTexts(), QStringList{u"POST /api/notifications/manage Bearer"_s});
    }

    // The shared switch always leaves one of "Datum" (4) and "Wochentag" (5) on.
    void dateOrWeekday_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("weekday");
        QTest::addColumn<QString>("after");
        // Choosing the date turns index 4 on and 5 off; with both on, the date choice still leaves
        // only index 4 on.
        QTest::newRow("to the date") << "111101100" << false << "111110100";
        QTest::newRow("to the weekday") << "111110100" << true << "111101100";
        QTest::newRow("both on, to the date") << "111111100" << false << "111110100";
    }

    void dateOrWeekday() {
        QFETCH(QString, stored);
        QFETCH(bool, weekday);
        QFETCH(QString, after);
        PageFixture fixture;
        fixture.state.setNotificationManagement(flagList(stored));
        NotificationManagerModel model;
        open(fixture, model);
        fixture.sink.clear();
        model.setWeekday(weekday);
        QCOMPARE(flagText(model.options()), after);
        // One switch event and two state updates, one per flag changed.
        QCOMPARE(fixture.sink.events,
                 (QStringList{u"NOTIFICATION_MANAGER_Switch_mo55droo_ON_"_s, u"Switch_update_app_state"_s,
                              u"Switch_update_app_state"_s}));
    }

    // The options page opened from the older settings page while its request runs: once the
    // answer has stored the flags, the master switches show them, and "Speichern" sends the
    // stored options and leaves the flags at the backend as they are.
    void mastersFollowFlagsStoredWhileOpen_data() {
        QTest::addColumn<Held>("held");
        QTest::addColumn<QString>("opened");   // stored as the options page opens: timetable, grade
        QTest::addColumn<QString>("answered"); // stored once the held answer has arrived
        QTest::newRow("status: both on") << Held::StatusAnswer << u"00"_s << u"11"_s;
        QTest::newRow("status: both off") << Held::StatusAnswer << u"11"_s << u"00"_s;
        QTest::newRow("status: timetable on, grade off") << Held::StatusAnswer << u"01"_s << u"10"_s;
        QTest::newRow("status: timetable off, grade on") << Held::StatusAnswer << u"10"_s << u"01"_s;
        QTest::newRow("switch: grade on") << Held::SwitchAnswer << u"10"_s << u"11"_s;
        QTest::newRow("switch: grade off") << Held::SwitchAnswer << u"11"_s << u"10"_s;
        QTest::newRow("switch: timetable on") << Held::SwitchAnswer << u"01"_s << u"11"_s;
        QTest::newRow("switch: timetable off") << Held::SwitchAnswer << u"11"_s << u"01"_s;
    }

    void mastersFollowFlagsStoredWhileOpen() {
        QFETCH(Held, held);
        QFETCH(QString, opened);
        QFETCH(QString, answered);
        PageFixture fixture;
        QVERIFY(signInDemoStudent(fixture.context().backend, fixture.state));
        fixture.router.goNamed(u"Settings"_s);
        // The masters stored before the settings page starts are what the options page shows when
        // it opens.
        fixture.state.setTimetableNotification(opened[0] == u'1');
        fixture.state.setGradeNotification(opened[1] == u'1');
        SettingsModel settings;
        settings.setContext(fixture.context());
        settings.start();
        if (held == Held::StatusAnswer) {
            // The server already holds the answered values; only the status request of the load is
            // held.
            fixture.server.state().timetableNotifications = answered[0] == u'1';
            fixture.server.state().gradeNotifications = answered[1] == u'1';
            fixture.fault(u"/api/notifications/status"_s, Fault{.hold = true});
            QCoro::connect(settings.load(), &settings, [] {});
        } else {
            // The load finishes with the opened values, then one switch request is held. Each
            // switch row differs in one master only; for "switch: grade on", "10" to "11" calls
            // switchGrade(true).
            fixture.server.state().timetableNotifications = opened[0] == u'1';
            fixture.server.state().gradeNotifications = opened[1] == u'1';
            QCoro::waitFor(settings.load());
            fixture.fault(u"/api/notifications"_s, Fault{.hold = true});
            const bool gradeMoves = opened[1] != answered[1];
            QCoro::connect(gradeMoves ? settings.switchGrade(answered[1] == u'1')
                                      : settings.switchTimetable(answered[0] == u'1'),
                           &settings, [] {});
        }
        QTRY_COMPARE(fixture.server.heldCount(), 1);

        settings.openNotificationManager();
        NotificationManagerModel model;
        model.setContext(fixture.context());
        model.start();
        const ShownMasters shown(model);
        // While the answer is held, the masters shown are the ones stored as the page opened.
        QCOMPARE(shown.text, opened);

        // Faults are cleared before the release so the save's own request goes through.
        fixture.server.faults().clear();
        fixture.server.releaseHeld();
        QTRY_COMPARE(fixture.network.inFlight, 0);
        QCOMPARE(masterText(fixture.state.TimetableNotification(), fixture.state.GradeNotification()),
                 answered);
        // The shown masters follow the stored flags after the answer, through the changed signal.
        QCOMPARE(shown.text, answered);

        fixture.network.sent.clear();
        QCoro::waitFor(model.saveTask());
        QCOMPARE(fixture.network.sentTexts(), QStringList{u"POST /api/notifications/manage Bearer"_s});
        // The save sends only the default options, leaves the backend's masters as answered, and
        // returns to /settings because the older page opened it.
        QCOMPARE(flagText(fixture.server.state().notificationSettings), u"111101100"_s);
        QCOMPARE(masterText(fixture.server.state().timetableNotifications,
                            fixture.server.state().gradeNotifications),
                 answered);
        QCOMPARE(fixture.router.location(), u"/settings"_s);
    }

    // "Speichern" stays open after a failure; the back arrow closes all the same.
    void failedSave_data() {
        QTest::addColumn<bool>("back");
        QTest::addColumn<QString>("location");
        // After a failed "Speichern" the options page stays open; after the back arrow the page
        // closes all the same.
        QTest::newRow("Speichern stays") << false << u"/notificationManager"_s;
        QTest::newRow("back arrow closes") << true << u"/settings2"_s;
    }

    void failedSave() {
        QFETCH(bool, back);
        QFETCH(QString, location);
        PageFixture fixture;
        NotificationManagerModel model;
        open(fixture, model);
        model.setOption(0, false);
        // The dropped request makes both the back arrow and "Speichern" fail, as the shared
        // failure notice shows.
        fixture.fault(u"/api/notifications/manage"_s, Fault{.drop = true});
        QCoro::waitFor(back ? model.backTask() : model.saveTask());
        QCOMPARE(fixture.lastNotice(), u"Speichern Fehlgeschlagen!"_s);
        QCOMPARE(fixture.lastNoticeColor().rgba(), 0x4CCE035Fu);
        QCOMPARE(fixture.router.location(), location);
        // The changed option stays in the state even though the save failed.
        QCOMPARE(fixture.state.NotificationManagement().at(0), false);
    }
};

QTEST_GUILESS_MAIN(TestNotificationManager)
#include "tst_notification_manager.moc"
