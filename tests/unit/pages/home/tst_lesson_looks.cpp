/*
 * Table-driven Qt tests check that four look builders, each turning a lesson record into a
 * LessonLook, make the expected choices for colours, titles, badges and detail rows, and that
 * tapping a lesson logs analytics and opens the right dialog. Each data function builds its rows
 * from one baseline record made by lesson(), plus a small changes object that overrides or removes
 * keys, so each row differs from the ordinary lesson only where it says so. lookOf maps the
 * integer kind column to a builder, so one test function serves all four. The tap test hands
 * callbacks to LessonTapTargets that record which dialog opened and where, and reads analytics
 * events back from a recording sink.
 */
#include "dual_lesson_component/dual_lesson_look.h"
#include "landscape_lesson/landscape_lesson_look.h"
#include "timetable_info_component/timetable_info_look.h"
#include "timetable_portrait_lesson/lesson_tap.h"
#include "timetable_portrait_lesson/portrait_lesson_look.h"

#include "backend/analytics/analytics_logger.h"
#include "recording_analytics_sink.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Registers Json with Qt's meta-type system so QTest::addColumn<Json> and QFETCH can store and
// fetch records as test data.
Q_DECLARE_METATYPE(Json)

namespace {

using LookOf = LessonLook (*)(const Json &);

// An ordinary subject lesson; each row changes what it tests.
Json lesson(const Json &changes = Json::object()) {
    // Every flag starts false except isSameRoom and isSameTeacher, so a row with no changes
    // expects the plain look; message is present even though the lesson is not cancelled, so
    // cancelled rows can expect it without adding it.
    Json record{{"subjectName", "Mathematik"}, {"title", "Mathematik M"},
                {"lessonStart", "08:40"},      {"lessonEnd", "09:25"},
                {"lessonDate", "16-12-2026"},  {"lessonIndex", 2},
                {"roomName", "112"},           {"isSameRoom", true},
                {"teacherAcronym", "HUB"},     {"teacherFullName_0", "Stefan Huber"},
                {"isSameTeacher", true},       {"isCancelled", false},
                {"message", "Fällt aus"},      {"isLessonAdded", false},
                {"isExamLesson", false},       {"isCurrentLesson", false},
                {"isLunchLesson", false},      {"isReservation", false}};
    // A null value deletes the key rather than storing null, while any other value replaces or
    // adds it; for example {{"isCancelled", true}, {"message", nullptr}} yields a cancelled lesson
    // with no message key at all.
    for (const auto &[key, value] : changes.items()) {
        if (value.is_null())
            record.erase(key);
        else
            record[key] = value;
    }
    return record;
}

// A null subjectName removes the subject; the 22-character title is longer than every truncation
// limit the rows below expect.
const Json noSubjectEntry{{"subjectName", nullptr}, {"title", "Klassenstunde und Info"}};
// Single-flag change sets shared by several rows; lunchWithMeal also carries a menu of type "menu"
// with one named meal.
const Json cancelled{{"isCancelled", true}};
const Json added{{"isLessonAdded", true}};
const Json exam{{"isExamLesson", true}};
const Json lunchWithMeal{{"isLunchLesson", true},
                         {"menu", {{"type", "menu"}, {"menu", Json::array({{{"name", "Pasta"}}})}}}};

// Stored as int in the data tables and turned back into a builder by lookOf.
enum Kind { Portrait, Half, Cell, Dialog };

// Any kind other than Portrait, Half and Cell, Dialog included, is built by timetableInfoLook.
LessonLook lookOf(int kind, const Json &record) {
    switch (kind) {
    case Portrait:
        return portraitLessonLook(record);
    case Half:
        return dualLessonLook(record);
    case Cell:
        return landscapeLessonLook(record);
    default:
        return timetableInfoLook(record);
    }
}

} // namespace

// Qt runs each private slot as a test; a slot named X_data supplies the rows for slot X, which
// then runs once per row.
class TestLessonLooks : public QObject {
    Q_OBJECT

private slots:
    void cardDecisions_data();
    void cardDecisions();
    void rowsAndColours_data();
    void rowsAndColours();
    void fillerCellIsNotShown();
    void tapOpensTheRightDialog_data();
    void tapOpensTheRightDialog();
};

void TestLessonLooks::cardDecisions_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<Json>("record");
    QTest::addColumn<QRgb>("background");
    QTest::addColumn<QRgb>("border");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("struck");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<QRgb>("badgeBorder");

    using namespace LessonColor;
    // Rows expecting none for border or badgeBorder expect LessonColor::transparent.
    const QRgb none = transparent;
    // Builds the record from the baseline before adding it, so each row lists only its changes and
    // the expected values in column order.
    auto row = [](const char *name, int kind, const Json &changes, QRgb background, QRgb border,
                  const QString &title, bool struck, const QString &badge, QRgb badgeBorder) {
        QTest::newRow(name) << kind << lesson(changes) << background << border << title << struck << badge
                            << badgeBorder;
    };
    const QString maths = u"Mathematik"_s;
    const QString lunchTitle = u"Klassenstunde und Info"_s;

    // Portrait titles keep the full subject name; when cancelled and added are both set, accent1
    // wins over accent2, and only the current lesson gets the primary border.
    row("portrait ordinary", Portrait, {}, primaryBackground, none, maths, false, u"L2"_s, none);
    row("portrait current", Portrait, {{"isCurrentLesson", true}}, primaryBackground, primary, maths, false,
        u"L2"_s, none);
    row("portrait cancelled", Portrait, cancelled, accent1, none, maths, true, u"L2"_s, none);
    row("portrait cancelled without subject", Portrait,
        {{"isCancelled", true}, {"subjectName", nullptr}, {"title", lunchTitle.toStdString()}}, accent1, none,
        lunchTitle, true, u"L2"_s, none);
    // The no-subject title is cut to 16 characters plus an ellipsis, so the 22-character title
    // becomes "Klassenstunde un…", while the next row's title of exactly 16 characters stays
    // whole; neither shows a badge.
    row("portrait no subject", Portrait, noSubjectEntry, LessonColor::noSubject, none, u"Klassenstunde un…"_s,
        false, QString(), none);
    row("portrait no subject, 16 characters", Portrait,
        {{"subjectName", nullptr}, {"title", "1234567890123456"}}, LessonColor::noSubject, none,
        u"1234567890123456"_s, false, QString(), none);
    row("portrait added", Portrait, added, accent2, none, maths, false, u"L2"_s, none);
    row("portrait cancelled and added", Portrait, {{"isCancelled", true}, {"isLessonAdded", true}}, accent1,
        none, maths, true, u"L2"_s, none);
    // An exam is marked by the badge border, not the background: tertiary normally, warning when
    // it is also a reservation, which the dialog rows below keep at tertiary.
    row("portrait exam", Portrait, exam, primaryBackground, none, maths, false, u"L2"_s, tertiary);
    row("portrait exam with reservation", Portrait, {{"isExamLesson", true}, {"isReservation", true}},
        primaryBackground, none, maths, false, u"L2"_s, warning);
    // Index 0 removes the badge and, even for an exam, its border; the string "0" is expected to
    // act like the number, and index 10 gives "L10".
    row("portrait index 0", Portrait, {{"lessonIndex", 0}, {"isExamLesson", true}}, primaryBackground, none,
        maths, false, QString(), none);
    row("portrait index \"0\"", Portrait, {{"lessonIndex", "0"}}, primaryBackground, none, maths, false,
        QString(), none);
    row("portrait index 10", Portrait, {{"lessonIndex", 10}}, primaryBackground, none, maths, false, u"L10"_s,
        none);
    // A lunch lesson keeps the ordinary colours and title but shows no badge.
    row("portrait lunch", Portrait, lunchWithMeal, primaryBackground, none, maths, false, QString(), none);

    // Half cards cut the title to seven characters plus an ellipsis, as "Deutsch" with exactly
    // seven stays whole, and never show a badge in these rows.
    row("half ordinary", Half, {{"title", "Mathematik M"}}, primaryBackground, none, u"Mathema…"_s, false,
        QString(), none);
    row("half 7 characters", Half, {{"title", "Deutsch"}}, primaryBackground, none, u"Deutsch"_s, false,
        QString(), none);
    row("half current", Half, {{"isCurrentLesson", true}}, primaryBackground, primary, u"Mathema…"_s, false,
        QString(), none);
    // An exam alone clears the half-card background; cancelled or added exams take accent1 or
    // accent2 instead, and the cancelled one is cut to four characters.
    row("half exam", Half, exam, none, none, u"Mathema…"_s, false, QString(), none);
    row("half cancelled exam", Half, {{"isExamLesson", true}, {"isCancelled", true}}, accent1, none,
        u"Math…"_s, true, QString(), none);
    row("half added exam", Half, {{"isExamLesson", true}, {"isLessonAdded", true}}, accent2, none,
        u"Mathema…"_s, false, QString(), none);
    // Without a subject the half-card cut is twelve characters rather than seven.
    row("half no subject", Half, noSubjectEntry, LessonColor::noSubject, none, u"Klassenstund…"_s, false,
        QString(), none);

    // Cell titles are cut to six characters; an exam colours the whole cell accent3 instead of
    // using a badge border.
    row("cell ordinary", Cell, {}, primaryBackground, none, u"Mathem…"_s, false, QString(), none);
    row("cell exam", Cell, exam, accent3, none, u"Mathem…"_s, false, QString(), none);
    row("cell current", Cell, {{"isCurrentLesson", true}}, primaryBackground, primary, u"Mathem…"_s, false,
        QString(), none);
    row("cell cancelled", Cell, cancelled, accent1, none, u"Mathem…"_s, true, QString(), none);
    row("cell added", Cell, added, accent2, none, u"Mathem…"_s, false, QString(), none);
    row("cell no subject", Cell, noSubjectEntry, LessonColor::noSubject, none, u"Klassenstund…"_s, false,
        QString(), none);
    // The lunch cell is expected to show the full 12-character "Mathematik M", with no cut.
    row("cell lunch, 12 characters", Cell, lunchWithMeal, primaryBackground, none, u"Mathematik M"_s, false,
        QString(), none);
    // Cancellation overrides the lunch case: accent1, struck, and the six-character cut returns.
    row("cell cancelled lunch", Cell, {{"isLunchLesson", true}, {"isCancelled", true}}, accent1, none,
        u"Mathem…"_s, true, QString(), none);

    // Dialog rows keep the full title, even with no subject, and use their own dialogCancelled,
    // dialogAdded and dialogNoSubject backgrounds.
    row("dialog ordinary", Dialog, {}, primaryBackground, none, maths, false, u"L2"_s, none);
    row("dialog current", Dialog, {{"isCurrentLesson", true}}, primaryBackground, primary, maths, false,
        u"L2"_s, none);
    // Cancelled dialogs drop the badge, also when the lesson is added.
    row("dialog cancelled", Dialog, cancelled, dialogCancelled, none, maths, true, QString(), none);
    row("dialog cancelled and added", Dialog, {{"isCancelled", true}, {"isLessonAdded", true}},
        dialogCancelled, none, maths, true, QString(), none);
    row("dialog added", Dialog, added, dialogAdded, none, maths, false, u"L2"_s, none);
    row("dialog no subject", Dialog, noSubjectEntry, dialogNoSubject, none, lunchTitle, false, QString(),
        none);
    row("dialog exam", Dialog, exam, primaryBackground, none, maths, false, u"L2"_s, tertiary);
    row("dialog exam with reservation", Dialog, {{"isExamLesson", true}, {"isReservation", true}},
        primaryBackground, none, maths, false, u"L2"_s, tertiary);
    // As in the portrait rows, index "0" hides the badge along with its tertiary exam border.
    row("dialog index \"0\"", Dialog, {{"lessonIndex", "0"}, {"isExamLesson", true}}, primaryBackground, none,
        maths, false, QString(), none);
}

// Builds the look once for the row's kind and compares each decision; QTEST finds the column by
// name, so these strings must match cardDecisions_data.
void TestLessonLooks::cardDecisions() {
    QFETCH(int, kind);
    QFETCH(Json, record);
    const LessonLook look = lookOf(kind, record);
    QTEST(look.background, "background");
    QTEST(look.border, "border");
    QTEST(look.title, "title");
    QTEST(look.titleStruck, "struck");
    QTEST(look.badge, "badge");
    QTEST(look.badgeBorder, "badgeBorder");
}

// Columns cover the detail rows beneath the title: room and teacher, the message row, the time
// colour, the lunch icon and where the times sit.
void TestLessonLooks::rowsAndColours_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<Json>("record");
    QTest::addColumn<bool>("roomRow");
    QTest::addColumn<bool>("hasRoom");
    QTest::addColumn<QRgb>("roomColor");
    QTest::addColumn<QString>("teacher");
    QTest::addColumn<QRgb>("teacherColor");
    QTest::addColumn<bool>("messageRow");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QRgb>("timeColor");
    QTest::addColumn<bool>("lunchIcon");
    QTest::addColumn<bool>("timesInTitleRow");
    QTest::addColumn<bool>("timesCentred");

    using namespace LessonColor;
    // grey is LessonColor::secondaryText, the colour expected wherever nothing is highlighted.
    const QRgb grey = secondaryText;
    auto row = [](const char *name, int kind, const Json &changes, bool roomRow, bool hasRoom, QRgb roomColor,
                  const QString &teacher, QRgb teacherColor, bool messageRow, const QString &message,
                  QRgb timeColor, bool lunchIcon, bool inTitleRow, bool centred) {
        QTest::newRow(name) << kind << lesson(changes) << roomRow << hasRoom << roomColor << teacher
                            << teacherColor << messageRow << message << timeColor << lunchIcon << inTitleRow
                            << centred;
    };
    const Json changedRoom{{"isSameRoom", false}};
    const Json changedTeacher{{"isSameTeacher", false}};
    // lunchNone has a meal but type "none", and lunchNoMeals has type "menu" with an empty list;
    // the rows expect no lunch icon for either, so the icon needs both the menu type and at least
    // one meal.
    const Json lunchNone{{"isLunchLesson", true},
                         {"menu", {{"type", "none"}, {"menu", Json::array({{{"name", "x"}}})}}}};
    const Json lunchNoMeals{{"isLunchLesson", true}, {"menu", {{"type", "menu"}, {"menu", Json::array()}}}};
    // Both start at the same time, but the rows expect the primary time colour only for the
    // zero-padded "07:50"; "7:50" keeps grey, so the exact form of the start string matters.
    const Json early{{"lessonStart", "07:50"}};
    const Json earlyNoZero{{"lessonStart", "7:50"}};

    // A changed room or teacher turns only that value warning; cancellation swaps the room row for
    // the message row.
    row("portrait ordinary", Portrait, {}, true, true, grey, u"HUB"_s, grey, false, QString(), grey, false,
        true, false);
    row("portrait room changed", Portrait, changedRoom, true, true, warning, u"HUB"_s, grey, false, QString(),
        grey, false, true, false);
    // With no room but a changed room, the room row stays, hasRoom is false and the colour is
    // still warning.
    row("portrait room changed, no room", Portrait, {{"isSameRoom", false}, {"roomName", nullptr}}, true,
        false, warning, u"HUB"_s, grey, false, QString(), grey, false, true, false);
    row("portrait teacher changed", Portrait, changedTeacher, true, true, grey, u"HUB"_s, warning, false,
        QString(), grey, false, true, false);
    row("portrait cancelled with message", Portrait, cancelled, false, false, grey, QString(), grey, true,
        u"Fällt aus"_s, grey, false, true, false);
    // With the message key removed, the message row is still expected, holding an empty string.
    row("portrait cancelled without message", Portrait, {{"isCancelled", true}, {"message", nullptr}}, false,
        false, grey, QString(), grey, true, QString(), grey, false, true, false);
    row("portrait early", Portrait, early, true, true, grey, u"HUB"_s, grey, false, QString(), primary, false,
        true, false);
    row("portrait early without zero", Portrait, earlyNoZero, true, true, grey, u"HUB"_s, grey, false,
        QString(), grey, false, true, false);
    // Lunch rows hide both room and message rows; only a lunch of type "menu" with a meal expects
    // the icon.
    row("portrait lunch with meal", Portrait, lunchWithMeal, false, false, grey, QString(), grey, false,
        QString(), grey, true, true, false);
    row("portrait lunch, type none", Portrait, lunchNone, false, false, grey, QString(), grey, false,
        QString(), grey, false, true, false);
    row("portrait lunch, no meals", Portrait, lunchNoMeals, false, false, grey, QString(), grey, false,
        QString(), grey, false, true, false);

    row("half ordinary", Half, {}, true, true, grey, u"HUB"_s, grey, false, QString(), grey, false, true,
        false);
    // Without a subject the half card drops the room row and centres the times outside the title
    // row.
    row("half no subject", Half, noSubjectEntry, false, false, grey, QString(), grey, false, QString(), grey,
        false, false, true);
    row("half cancelled", Half, cancelled, false, false, grey, QString(), grey, true, u"Fällt aus"_s, grey,
        false, true, false);
    row("half lunch", Half, lunchWithMeal, false, false, grey, QString(), grey, false, QString(), grey, false,
        true, false);

    // Cells draw room and teacher in primaryText rather than grey, turning warning when changed.
    row("cell ordinary, white", Cell, {}, true, true, primaryText, u"HUB"_s, primaryText, false, QString(),
        grey, false, true, false);
    row("cell changes", Cell, {{"isSameRoom", false}, {"isSameTeacher", false}}, true, true, warning,
        u"HUB"_s, warning, false, QString(), grey, false, true, false);
    row("cell no room", Cell, {{"roomName", nullptr}}, true, false, primaryText, u"HUB"_s, primaryText, false,
        QString(), grey, false, true, false);
    // A lunch cell shows the icon and centres the times outside the title row, like a cell with no
    // subject.
    row("cell lunch", Cell, lunchWithMeal, false, false, grey, QString(), grey, false, QString(), grey, true,
        false, true);
    row("cell no subject", Cell, noSubjectEntry, false, false, grey, QString(), grey, false, QString(), grey,
        false, false, true);
    row("cell early", Cell, early, true, true, primaryText, u"HUB"_s, primaryText, false, QString(), primary,
        false, true, false);

    // Dialogs name the teacher from teacherFullName_0 rather than the acronym; their
    // time-placement columns are filled in but never compared.
    row("dialog ordinary, full name", Dialog, {}, true, true, grey, u"Stefan Huber"_s, grey, false, QString(),
        grey, false, false, false);
    row("dialog room changed", Dialog, changedRoom, true, true, warning, u"Stefan Huber"_s, grey, false,
        QString(), grey, false, false, false);
    row("dialog cancelled", Dialog, cancelled, false, false, grey, QString(), grey, true, u"Fällt aus"_s,
        grey, false, false, false);
    row("dialog lunch", Dialog, lunchWithMeal, false, false, grey, QString(), grey, false, QString(), grey,
        false, false, false);
    row("dialog early", Dialog, early, true, true, grey, u"Stefan Huber"_s, grey, false, QString(), primary,
        false, false, false);
}

// Room, teacher and their colours are compared only when the built look has a room row, so rows
// without one may hold any value there; time placement is skipped for Dialog looks.
void TestLessonLooks::rowsAndColours() {
    QFETCH(int, kind);
    QFETCH(Json, record);
    const LessonLook look = lookOf(kind, record);
    QTEST(look.roomRow, "roomRow");
    if (look.roomRow) {
        QTEST(look.hasRoom, "hasRoom");
        QTEST(look.roomColor, "roomColor");
        QTEST(look.teacher, "teacher");
        QTEST(look.teacherColor, "teacherColor");
    }
    QTEST(look.messageRow, "messageRow");
    QTEST(look.message, "message");
    QTEST(look.timeColor, "timeColor");
    QTEST(look.lunchIcon, "lunchIcon");
    if (kind != Dialog) {
        QTEST(look.timesInTitleRow, "timesInTitleRow");
        QTEST(look.timesCentred, "timesCentred");
    }
}

// A record flagged isLandscapeFiller and an empty Json must be hidden, while an ordinary lesson is
// shown whether the flag is false or absent.
void TestLessonLooks::fillerCellIsNotShown() {
    QVERIFY(!landscapeLessonLook(Json{{"isLandscapeFiller", true}}).shown);
    QVERIFY(!landscapeLessonLook(Json()).shown); // a row with fewer than five entries
    QVERIFY(landscapeLessonLook(lesson({{"isLandscapeFiller", false}})).shown);
    QVERIFY(landscapeLessonLook(lesson()).shown);
}

// events lists the analytics event names expected in the sink; opened names the dialog the
// callbacks recorded, empty when none opened.
void TestLessonLooks::tapOpensTheRightDialog_data() {
    QTest::addColumn<Json>("record");
    QTest::addColumn<bool>("withLunchDialog");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("opened");

    const QStringList both{u"CARD"_s, u"Container_alert_dialog"_s};
    // An ordinary lesson and a lunch with a menu each log the card tap and a dialog event; a lunch
    // whose menu type is "none" still opens the lunch dialog with that type.
    QTest::newRow("lesson") << lesson() << true << both << u"detail Mathematik"_s;
    QTest::newRow("lunch with menu") << lesson(lunchWithMeal) << true << both << u"lunch menu"_s;
    QTest::newRow("lunch menu type none")
        << lesson({{"isLunchLesson", true}, {"menu", {{"type", "none"}}}}) << true << both << u"lunch none"_s;
    // A lunch without a menu key logs only the card tap and opens nothing.
    QTest::newRow("lunch without menu")
        << lesson({{"isLunchLesson", true}}) << true << QStringList{u"CARD"_s} << QString();
    // With no lunch callback set, a lunch with a menu falls back to the detail dialog.
    QTest::newRow("lunch before its dialog exists")
        << lesson(lunchWithMeal) << false << both << u"detail Mathematik"_s;
}

void TestLessonLooks::tapOpensTheRightDialog() {
    QFETCH(Json, record);
    QFETCH(bool, withLunchDialog);
    // The logger writes into this local sink, so the events can be read back after the tap.
    RecordingAnalyticsSink sink;
    const AnalyticsLogger analytics(sink, [] { return u"unset"_s; });
    QString opened;
    QPointF at;
    // The detail callback records "detail " plus the look's title and keeps the tap point; the
    // second member is left null.
    LessonTapTargets targets{&analytics, nullptr, [&](const QVariantMap &look, QPointF centre) {
                                 opened = u"detail "_s + look.value(u"title"_s).toString();
                                 at = centre;
                             }};
    // Leaving showLunchMenu unset exercises the fallback row.
    if (withLunchDialog)
        targets.showLunchMenu = [&](const Json &menu) {
            opened = u"lunch "_s + QString::fromStdString(menu.at("type").get<std::string>());
        };
    // Taps the card named "CARD" at (120, 340); that name is also the first event the rows expect.
    handleLessonTap(targets, record, u"CARD"_s, QPointF(120, 340));
    QTEST(sink.events, "events");
    QTEST(opened, "opened");
    // The point is compared only after a detail dialog, because the lunch callback receives no
    // position.
    if (opened.startsWith(u"detail"_s))
        QCOMPARE(at, QPointF(120, 340));
}

// QTEST_MAIN supplies main(), and the included .moc file provides the meta-object code that a
// Q_OBJECT class declared in a .cpp needs.
QTEST_MAIN(TestLessonLooks)
#include "tst_lesson_looks.moc"
