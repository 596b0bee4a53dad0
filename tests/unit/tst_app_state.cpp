/*
 * Tests for VTAppState over a real PreferencesStore in a temporary folder and an in-memory
 * credential store. Each case builds a Machine and starts one or more Runs on it, so a later Run
 * reads what an earlier one left on disk. The cases cover first-start defaults, a full round trip
 * across a restart, and how malformed stored values are read back. They also check how each field
 * is encoded in the preferences, refusal of non-list values by a list setter, and that setters
 * only mark changes while update() sends one changed signal plus one signal per changed area.
 */
#include "app_state.h"

#include "app_state_fields.h"
#include "debug_capture.h"
#include "memory_credential_store.h"

#include <QFile>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Prefix of the message logged when a stored JSON text cannot be read; loadEdgeCases counts lines
// containing it.
const QString decodeMessage = u"Can't decode persisted json. Error: "_s;

// A preferences folder with a store over it and the secrets of one machine.
struct Machine {
    QTemporaryDir folder;
    MemoryCredentialStore credentials;

    // A fresh process: opens the preferences and loads the state from them.
    struct Run {
        PreferencesStore prefs;
        VTAppState state;
        // The comma expression loads the preferences before VTAppState receives them; prefs is
        // declared before state, so it is already constructed here.
        Run(Machine &machine)
            : prefs(machine.folder.path())
            , state((prefs.load(), prefs), machine.credentials) {
            // Blocks until the persisted state and the secrets are read, so a Run is fully loaded
            // once constructed.
            QCoro::waitFor(state.initializePersistedState());
        }
    };
    // Returned on the heap so a caller can end a Run inside a scope; every Run of a Machine shares
    // its folder and credentials, which stands in for a restart.
    std::unique_ptr<Run> start() { return std::make_unique<Run>(*this); }

    void writePreferencesFile(const QByteArray &content) {
        // A throwaway store is built only to learn the file path; nothing is loaded through it.
        QFile file(PreferencesStore(folder.path()).filePath());
        // QVERIFY returns from this void function on failure, so a failed open leaves the file
        // unwritten and the test already failed.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

// One member of the preferences file, written by the JSON library.
QByteArray member(const char *key, const Json &value) {
    // Both parts are dumped by the JSON library, so quotes inside a text value come out escaped,
    // e.g. member("vt_Grades", R"({"courseId":)") gives "vt_Grades" followed by a JSON string
    // whose content is the broken text.
    return QByteArray::fromStdString(Json(key).dump() + ':' + value.dump());
}

Json json(const char *text) {
    // Json::parse throws on malformed input; it is only given literals known to parse.
    return Json::parse(text);
}

// A change made through the store's setters.
using StateChange = std::function<void(VTAppState &)>;

} // namespace

// Registers the std::function type so QTest data columns can carry state changes.
Q_DECLARE_METATYPE(StateChange)

class TestAppState : public QObject {
    Q_OBJECT

private slots:
    // A first start on an empty folder must give each default and log nothing.
    void firstStartHasTheDefaults() {
        Machine machine;
        DebugCapture debug;
        const auto run = machine.start();
        const VTAppState &state = run->state;

        QCOMPARE(state.access(), u"access"_s);
        QCOMPARE(state.refresh(), u"refresh"_s);
        QVERIFY(state.TimetableResponse().is_null());
        QVERIFY(state.Grades()[0]["courseName"] == "DemoFach");
        QCOMPARE(writeJson(state.Grades()[0]["grades"][0]),
                 R"({"id":44,"title":"Prüfung 1","date":"2024-10-02","gradeWeight":"1","value":"4.5",)"
                 R"("isGradeStroked":"0","plusPoints":0.5,"isPlusPointsPositive":" "})");
        QCOMPARE(writeJson(state.GradeInfo()),
                 R"({"average":4.5,"averageCounter":3,"isAverageEnough":"True","plusPoints":0.5,)"
                 R"("isPlusPointsPositive":"True","periodName":"Demosemester 2024/25","periodId":81})");
        QCOMPARE(writeJson(state.PersonalInfo()), R"({"Vorname":" ","Nachname":" ","EMail":" "})");
        // Five placeholder dates, one per weekday.
        QCOMPARE(state.timetableDates(), QStringList(5, u"--"_s));
        // Nine flags; updateNotificationManagementAtIndex_data relies on this same list.
        QCOMPARE(state.NotificationManagement(),
                 (QList<bool>{true, true, true, true, false, true, true, false, false}));
        QVERIFY(state.Absences().is_array() && state.Absences().empty());
        QCOMPARE(state.timetableInitialTabIndex(), 0);
        QVERIFY(!state.isNotFirstStart());
        QVERIFY(debug.messages().isEmpty());
    }

    void everyFieldReadsBackAfterRestart() {
        Machine machine;
        Json written;
        {
            // This Run ends with the block, before the restart below reads the folder.
            const auto run = machine.start();
            VTAppState &s = run->state;
            s.setRefresh(u"r-1"_s);
            s.setAccess(u"a-1"_s);
            s.setTimetableResponse(
                json(R"({"Monday":[[{"subjectName":"Ma","lessonIndex":1}]],"Friday":[]})"));
            s.setGrades(json(R"([{"courseId":"1","info":{"average":4.0}}])"));
            s.setGradeInfo(json(R"({"average":5.25,"periodId":82})"));
            s.setAbsences(json(R"([{"Datum":"1.2.2025","isExcused":true}])"));
            s.setDelays(json(R"([{"Datum":"3.2.2025"},"text item",7])"));
            s.setAbsenceInfo(json(R"({"open":2})"));
            s.setNews(json(R"([{"Titel":"Sporttag","Ort":"Halle"}])"));
            s.setPersonalInfo(json(R"({"Vorname":"Mia","Nachname":"Muster","EMail":"mia@example.org"})"));
            s.setTimetableNotification(true);
            s.setGradeNotification(true);
            s.setTimetableInitialTabIndex(3);
            s.setIsNotFirstStart(true);
            s.setSemester(json(R"([{"info":{"periodId":81,"isCurrent":true},"data":[]}])"));
            s.setIsNoGradeInvisible(true);
            s.setNewsChoice(json(R"(["Aula"])"));
            s.setIsReviewed(true);
            s.setTimetableDates({u"9.12."_s});
            s.setIsForegroundAgain(true);
            s.setFcmToken(u"token"_s);
            s.setTimetableLandscape(json(R"([[{"isLandscapeFiller":true}],[]])"));
            s.setNotificationManagement({false});
            s.setIsParentalMode(true);
            s.setParentAccountData(json(R"({"code":"123456","email":"p@example.org","school":"KSA"})"));
            s.setPreviousUser(u"mia@example.org"_s);
            s.setPreviousParentUser(u"p@example.org"_s);
            s.setPreviousSchool(u"KSA"_s);
            // Snapshot taken from the running state, so the comparison covers what the setters
            // kept, not what was passed in.
            written = appStateFields(s);
        }
        const auto restarted = machine.start();
        // Compared as indented text so a failure shows which field differs.
        QCOMPARE(QString::fromStdString(appStateFields(restarted->state).dump(1)),
                 QString::fromStdString(written.dump(1)));
    }

    // An empty expected means the field must equal what a first load of the same file gave;
    // messages is how many log lines the load may write.
    void loadEdgeCases_data() {
        QTest::addColumn<QByteArray>("stored"); // the preferences file's member
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("expected"); // the loaded field as JSON
        QTest::addColumn<int>("messages");

        // A stored text of "null" reads back as JSON null without a message.
        QTest::newRow("null timetable") << QByteArray(R"("vt_TimetableResponse":"null")")
                                        << u"TimetableResponse"_s << QByteArray("null") << 0;
        // A text that is not JSON falls back and logs once.
        QTest::newRow("grades not JSON")
            << member("vt_Grades", R"({"courseId":)") << u"Grades"_s << QByteArray() << 1;
        // A list where a JSON text is wanted also falls back and logs once.
        QTest::newRow("grades of another kind")
            << QByteArray(R"("vt_Grades":["[]"])") << u"Grades"_s << QByteArray() << 1;
        // An empty text reads as null but still counts as one decode failure.
        QTest::newRow("empty JSON text")
            << QByteArray(R"("vt_AbsenceInfo":"")") << u"AbsenceInfo"_s << QByteArray("null") << 1;
        // A list of JSON texts: the item that does not parse becomes an empty object while its
        // neighbours survive, with one message for the whole field.
        QTest::newRow("bad list item") << member("vt_News", {R"({"Titel":"A"})", "{oops", "[1]"}) << u"News"_s
                                       << QByteArray(R"([{"Titel":"A"},{},[1]])") << 1;
        // "[]" stored as a text is accepted for a list field and logs nothing.
        QTest::newRow("JSON list of another kind")
            << QByteArray(R"("vt_Absences":"[]")") << u"Absences"_s << QByteArray("[]") << 0;
        // Flag lists accept only the text "true"; any other text, such as "yes", reads as false.
        QTest::newRow("flag texts") << QByteArray(R"("vt_NotificationManagement":["true","yes","false"])")
                                    << u"NotificationManagement"_s << QByteArray("[true,false,false]") << 0;
        QTest::newRow("empty flag list") << QByteArray(R"("vt_NotificationManagement":[])")
                                         << u"NotificationManagement"_s << QByteArray("[]") << 0;
        // A tab index stored as a text is ignored in favour of 0.
        QTest::newRow("tab index not whole") << QByteArray(R"("vt_timetableInitialTabIndex":"2")")
                                             << u"timetableInitialTabIndex"_s << QByteArray("0") << 0;
        // A flag stored as a text reads as false.
        QTest::newRow("flag stored as text")
            << QByteArray(R"("vt_isParentalMode":"true")") << u"isParentalMode"_s << QByteArray("false") << 0;
        QTest::newRow("one-item text list") << QByteArray(R"("vt_timetableDates":["9.12."])")
                                            << u"timetableDates"_s << QByteArray(R"(["9.12."])") << 0;
        // A list field stored as a plain text keeps its default of five placeholders.
        QTest::newRow("text list stored as text")
            << QByteArray(R"("vt_timetableDates":"9.12.")") << u"timetableDates"_s
            << QByteArray(R"(["--","--","--","--","--"])") << 0;
    }
    void loadEdgeCases() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, field);
        QFETCH(QByteArray, expected);
        QFETCH(int, messages);
        Machine machine;
        machine.writePreferencesFile("{" + stored + R"(,"vt_previousSchool":"KSA"})");
        // This first Run loads the same file and ends at the end of the statement; its messages
        // are not captured because the capture starts below.
        const Json defaults = appStateFields(machine.start()->state);

        DebugCapture debug;
        const auto run = machine.start();
        const Json loaded = appStateFields(run->state);
        const std::string name = field.toStdString();
        // For rows that fall back, the second load is held to the first one's value rather than to
        // a literal.
        const Json wanted = expected.isEmpty() ? defaults[name] : Json::parse(expected.toStdString());
        QCOMPARE(QString::fromStdString(loaded[name].dump()), QString::fromStdString(wanted.dump()));
        QCOMPARE(debug.count(decodeMessage), messages);
        QCOMPARE(debug.messages().size(), messages);
        QCOMPARE(run->state.previousSchool(), u"KSA"_s); // the steps after a failed one still run
    }

    void decodeMessageNamesTheErrorAndEndsWithAFullStop() {
        Machine machine;
        // The text "nope" is not JSON, so the log holds exactly one line naming the parser error.
        machine.writePreferencesFile(R"({"vt_Grades":"nope"})");
        DebugCapture debug;
        machine.start();
        QCOMPARE(debug.messages(), QStringList{decodeMessage + u"invalid JSON at byte 2."_s});
    }

    void fieldsAreStoredInTheirEncodings() {
        Machine machine;
        const auto run = machine.start();
        VTAppState &s = run->state;
        s.setTimetableResponse(json(R"({"x":1.0})"));
        // Setting null after an object must overwrite the stored text with "null", not remove the
        // key.
        s.setTimetableResponse(Json());
        s.setNews(json(R"([{"Titel":"A"},4.0])"));
        s.setNotificationManagement({true, false});
        s.setTimetableInitialTabIndex(4);

        const PreferencesStore &prefs = run->prefs;
        QCOMPARE(prefs.value(u"vt_TimetableResponse"_s), std::optional(PreferenceValue(u"null"_s)));
        // Each list item is stored as its own JSON text, so 4.0 keeps its written form "4.0".
        QCOMPARE(prefs.value(u"vt_News"_s),
                 std::optional(PreferenceValue(QStringList{uR"({"Titel":"A"})"_s, u"4.0"_s})));
        QCOMPARE(prefs.value(u"vt_NotificationManagement"_s),
                 std::optional(PreferenceValue(QStringList{u"true"_s, u"false"_s})));
        // Whole numbers are stored as a 64-bit integer, not as text.
        QCOMPARE(prefs.value(u"vt_timetableInitialTabIndex"_s), std::optional(PreferenceValue(qint64(4))));
        s.setIsRefreshingGrade(true);
        // The refreshing mark lives in memory only and never reaches the preferences.
        QVERIFY(!prefs.contains(u"vt_isRefreshingGrade"_s));
    }

    void listSetterRefusesWhatIsNotAList_data() {
        QTest::addColumn<QByteArray>("value"); // JSON text
        QTest::newRow("object") << QByteArray(R"({"Titel":"A"})");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("number") << QByteArray("4.0");
        // A JSON string whose content looks like a list is still not a list.
        QTest::newRow("text") << QByteArray(R"("[1]")");
    }
    void listSetterRefusesWhatIsNotAList() {
        QFETCH(QByteArray, value);
        Machine machine;
        const Json before = json(R"([{"Titel":"A"}])");
        {
            const auto run = machine.start();
            run->state.setNews(before);
            DebugCapture debug;
            // The refused value must leave both memory and disk as they were, with one log line
            // naming the key.
            run->state.setNews(json(value.constData()));
            QVERIFY(run->state.News() == before);
            QCOMPARE(debug.count(u"Refused to store a value of the wrong kind in vt_News"_s), 1);
        }
        // A restart proves the refused value was not written either.
        QVERIFY(machine.start()->state.News() == before);
    }

    void settersNotifyNobodyAndUpdateNotifiesOnce() {
        Machine machine;
        const auto run = machine.start();
        VTAppState &s = run->state;
        QSignalSpy changed(&s, &VTAppState::changed);
        // Setters outside update() change the values but send no changed signal.
        s.setIsReviewed(true);
        s.setAccess(u"a"_s);
        QCOMPARE(changed.count(), 0);
        // Both changes inside one update() are sent as a single changed signal.
        s.update([&] {
            s.setIsReviewed(false);
            s.setPreviousUser(u"x"_s);
        });
        QCOMPARE(changed.count(), 1);
        QVERIFY(!s.isReviewed());
    }

    // An update tells the area of every field that took a new value since the last update, once,
    // and no area whose fields kept theirs.
    void updateTellsTheAreasThatChanged_data() {
        QTest::addColumn<StateChange>("change");
        QTest::addColumn<QStringList>("told");
        // Rows list the expected areas in the order their signals arrive; QTEST compares them as
        // an ordered list.
        QTest::newRow("grades and absences") << StateChange([](VTAppState &s) {
            s.setGrades(Json::array());
            s.setGradeInfo(Json::object());
            s.setDelays(Json::array({1}));
        }) << QStringList{u"grades"_s, u"absences"_s};
        // The refreshing mark is not persisted but still counts as a grades change.
        QTest::newRow("busy mark") << StateChange([](VTAppState &s) { s.setIsRefreshingGrade(true); })
                                   << QStringList{u"grades"_s};
        // Values equal to what a first start loaded mark no area, so nothing is told.
        QTest::newRow("same values again") << StateChange([](VTAppState &s) {
            s.setNews(Json::array());
            s.setIsParentalMode(false);
            s.setAccess(s.access());
        }) << QStringList{};
        QTest::newRow("a secret") << StateChange([](VTAppState &s) { s.setAccess(u"other"_s); })
                                  << QStringList{u"session"_s};
        QTest::newRow("timetable and settings") << StateChange([](VTAppState &s) {
            s.setTimetableDates({u"1"_s});
            s.setGradeNotification(true);
        }) << QStringList{u"timetable"_s, u"settings"_s};
        QTest::newRow("news choice") << StateChange([](VTAppState &s) { s.setNewsChoice(Json::array({1})); })
                                     << QStringList{u"news"_s};
    }
    void updateTellsTheAreasThatChanged() {
        QFETCH(StateChange, change);
        Machine machine;
        const auto run = machine.start();
        VTAppState &s = run->state;
        // Flushes whatever the start-up marked, so only the row's change is told later.
        s.update([] {});
        QStringList told;
        const std::pair<QString, void (VTAppState::*)()> areas[] = {
            {u"grades"_s, &VTAppState::gradesChanged},     {u"absences"_s, &VTAppState::absencesChanged},
            {u"news"_s, &VTAppState::newsChanged},         {u"timetable"_s, &VTAppState::timetableChanged},
            {u"settings"_s, &VTAppState::settingsChanged}, {u"session"_s, &VTAppState::sessionChanged}};
        // Each area signal appends its name; the lambda copies name so it outlives the loop.
        for (const auto &[name, signal] : areas)
            connect(&s, signal, this, [&told, name] { told.append(name); });
        QSignalSpy changed(&s, &VTAppState::changed);

        // Setters alone tell nobody; the next update tells what they changed.
        change(s);
        QVERIFY(told.isEmpty());
        s.update([] {});
        // One update() tells each changed area once and sends changed once.
        QTEST(told, "told");
        QCOMPARE(changed.count(), 1);
        told.clear();
        // The marks were cleared by the previous update(), so an empty update tells nothing.
        s.update([] {});
        QVERIFY(told.isEmpty());
    }

    // What a view binds to follows the area its field belongs to.
    void viewPropertiesNotifyWhenTheyChange_data() {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<StateChange>("change");
        QTest::newRow("isParentalMode")
            << QByteArray("isParentalMode") << StateChange([](VTAppState &s) { s.setIsParentalMode(true); });
        QTest::newRow("isNotFirstStart") << QByteArray("isNotFirstStart")
                                         << StateChange([](VTAppState &s) { s.setIsNotFirstStart(true); });
        QTest::newRow("isRefreshingGrade")
            << QByteArray("isRefreshingGrade")
            << StateChange([](VTAppState &s) { s.setIsRefreshingGrade(true); });
        QTest::newRow("isNoGradeInvisible")
            << QByteArray("isNoGradeInvisible")
            << StateChange([](VTAppState &s) { s.setIsNoGradeInvisible(true); });
        QTest::newRow("timetableInitialTabIndex")
            << QByteArray("timetableInitialTabIndex")
            << StateChange([](VTAppState &s) { s.setTimetableInitialTabIndex(3); });
        QTest::newRow("timetableDates") << QByteArray("timetableDates")
                                        << StateChange([](VTAppState &s) { s.setTimetableDates({u"x"_s}); });
    }
    void viewPropertiesNotifyWhenTheyChange() {
        QFETCH(QByteArray, property);
        QFETCH(StateChange, change);
        Machine machine;
        const auto run = machine.start();
        VTAppState &s = run->state;
        const QMetaObject &meta = VTAppState::staticMetaObject;
        // indexOfProperty gives -1 for an unknown name, which yields an invalid property and fails
        // the check below.
        const QMetaProperty shown = meta.property(meta.indexOfProperty(property.constData()));
        QVERIFY(shown.hasNotifySignal());
        QSignalSpy notified(&s, shown.notifySignal());
        s.update([&] { change(s); });
        // The change is made inside update() because setters alone notify nobody.
        QCOMPARE(notified.count(), 1);
    }

    void updateNotificationManagementAtIndex_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QStringList>("written");
        // The nine default flags as stored texts.
        const QStringList nine{u"true"_s, u"true"_s, u"true"_s,  u"true"_s, u"false"_s,
                               u"true"_s, u"true"_s, u"false"_s, u"false"_s};
        QStringList flipped = nine;
        flipped[4] = u"true"_s;
        // Index 4 starts false, so negating it writes the default list with that entry true.
        QTest::newRow("inside") << QByteArray() << 4 << true << flipped;
        // Index 9 is one past the nine defaults, so the call reports failure.
        QTest::newRow("past the end") << QByteArray() << 9 << false << QStringList();
        QTest::newRow("negative") << QByteArray() << -1 << false << QStringList();
        // A stored empty list leaves no valid index at all.
        QTest::newRow("empty list, index 0")
            << QByteArray(R"("vt_NotificationManagement":[])") << 0 << false << QStringList();
    }
    void updateNotificationManagementAtIndex() {
        QFETCH(QByteArray, stored);
        QFETCH(int, index);
        QFETCH(bool, done);
        QFETCH(QStringList, written);
        Machine machine;
        // An empty stored member gives the file "{}", so the defaults load.
        machine.writePreferencesFile("{" + stored + "}");
        const auto run = machine.start();
        const QList<bool> before = run->state.NotificationManagement();

        // The callback negates the flag at the index; the return value tells whether an entry was
        // replaced.
        QCOMPARE(run->state.updateNotificationManagementAtIndex(index, [](bool flag) { return !flag; }),
                 done);
        if (done) {
            QCOMPARE(run->prefs.value(u"vt_NotificationManagement"_s),
                     std::optional(PreferenceValue(written)));
        } else {
            QCOMPARE(run->state.NotificationManagement(), before);
            // A failed call writes nothing: the key exists only if the file already held it.
            QCOMPARE(run->prefs.contains(u"vt_NotificationManagement"_s), !stored.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestAppState)
#include "tst_app_state.moc"
