/*
 * Tests the timetable helpers on Json weeks keyed by day name. modifyTimetable groups each day's
 * flat lessons into time slots, and isTimetableGrouped and groupTimetableIfFlat detect the shape
 * and group a flat week. setCurrentLesson writes date-time texts and an isCurrentLesson flag into
 * each lesson in place, using the clock it is given, and logs every lesson through its own
 * category. MessageRecorder captures those log lines, smallWeek builds the week the tests use, and
 * currentLessons reads back which lessons are marked.
 */
#include "../../vantor/message_recorder.h"
#include "custom_code/functions/timetable_functions.h"

#include <QLoggingCategory>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Json json(const char *text) {
    return Json::parse(text);
}

// Builds one lesson with the four keys that setCurrentLesson reads.
Json lesson(const char *date, const char *start, const char *end, const char *name) {
    return {{"subjectName", name}, {"lessonDate", date}, {"lessonStart", start}, {"lessonEnd", end}};
}

// Monday (2 October 2024): A 08:00-08:45, a two-lesson slot B1/B2 08:55-09:40, C 10:00-10:45.
// Tuesday (3 October): D 08:00-08:45, E dated year first 09:00-09:45, F 10:00-10:45.
Json smallWeek() {
    Json week = Json::object();
    week["Monday"] = Json::array({Json::array({lesson("02-10-2024", "08:00", "08:45", "A")}),
                                  Json::array({lesson("02-10-2024", "08:55", "09:40", "B1"),
                                               lesson("02-10-2024", "08:55", "09:40", "B2")}),
                                  Json::array({lesson("02-10-2024", "10:00", "10:45", "C")})});
    week["Tuesday"] = Json::array({Json::array({lesson("03-10-2024", "08:00", "08:45", "D")}),
                                   Json::array({lesson("2024-10-03", "09:00", "09:45", "E")}),
                                   Json::array({lesson("03-10-2024", "10:00", "10:45", "F")})});
    // An empty day checks that a day with no slots is walked without trouble.
    week["Wednesday"] = Json::array();
    return week;
}

// The names of the lessons marked current, in order.
QStringList currentLessons(const Json &timetable) {
    QStringList names;
    // A slot that is a single lesson object is read as a one-item list, so flat and grouped days
    // can both be checked.
    for (const auto &[day, timeSlots] : timetable.items())
        for (const Json &slot : timeSlots)
            for (const Json &item : slot.is_array() ? slot : Json::array({slot}))
                if (item.at("isCurrentLesson").get<bool>())
                    names.append(QString::fromStdString(item.at("subjectName").get<std::string>()));
    return names;
}

} // namespace

class TestTimetableFunctions : public QObject {
    Q_OBJECT

private slots:
    void modify_data() {
        QTest::addColumn<QString>("flat");
        QTest::addColumn<QString>("grouped");
        QTest::newRow("slot of two")
            << uR"({"Monday":[{"n":"A"},{"n":"B","isSameTimeAsAbove":true},{"n":"C"}]})"_s
            << uR"({"Monday":[[{"n":"A"},{"n":"B","isSameTimeAsAbove":true}],[{"n":"C"}]]})"_s;
        // Only the boolean true joins a slot; the text "true" and false each start a slot of their
        // own.
        QTest::newRow("only the flag true joins")
            << uR"({"Monday":[{"n":"A"},{"n":"B","isSameTimeAsAbove":"true"},{"n":"C","isSameTimeAsAbove":false},{"n":"D"}]})"_s
            << uR"({"Monday":[[{"n":"A"}],[{"n":"B","isSameTimeAsAbove":"true"}],[{"n":"C","isSameTimeAsAbove":false}],[{"n":"D"}]]})"_s;
        QTest::newRow("three at once")
            << uR"({"Friday":[{"n":"A"},{"n":"B","isSameTimeAsAbove":true},{"n":"C","isSameTimeAsAbove":true}]})"_s
            << uR"({"Friday":[[{"n":"A"},{"n":"B","isSameTimeAsAbove":true},{"n":"C","isSameTimeAsAbove":true}]]})"_s;
        // The first lesson of a day has nothing above it, so it starts a new slot despite the
        // flag, and days are never joined.
        QTest::newRow("first of the day marked")
            << uR"({"Monday":[{"n":"A","isSameTimeAsAbove":true}],"Tuesday":[{"n":"B","isSameTimeAsAbove":true}]})"_s
            << uR"({"Monday":[[{"n":"A","isSameTimeAsAbove":true}]],"Tuesday":[[{"n":"B","isSameTimeAsAbove":true}]]})"_s;
        // The result keeps Monday to Friday in week order and drops every other key, including
        // Saturday and a null Wednesday.
        QTest::newRow("days in week order, others dropped")
            << uR"({"info":"x","Friday":[],"Wednesday":null,"Saturday":[{"n":"S"}],"Monday":[]})"_s
            << uR"({"Monday":[],"Friday":[]})"_s;
        // Unlike null, a day that is present but not a list becomes an empty list.
        QTest::newRow("a day that is not a list") << uR"({"Monday":"frei"})"_s << uR"({"Monday":[]})"_s;
        // An element that is already a slot stays a slot, and a flagged lesson after it joins that
        // slot.
        QTest::newRow("slots stay slots")
            << uR"({"Monday":[[{"n":"A"}],{"n":"B","isSameTimeAsAbove":true}]})"_s
            << uR"({"Monday":[[{"n":"A"},{"n":"B","isSameTimeAsAbove":true}]]})"_s;
        // Any value that is not an object gives an empty object.
        QTest::newRow("not an object") << u"[1,2]"_s << u"{}"_s;
        QTest::newRow("null") << u"null"_s << u"{}"_s;
    }
    void modify() {
        QFETCH(QString, flat);
        QFETCH(QString, grouped);
        QCOMPARE(writeJsonText(modifyTimetable(*parseJson(flat.toUtf8()))), grouped);
    }

    void grouped_data() {
        QTest::addColumn<QString>("timetable");
        QTest::addColumn<bool>("isGrouped");
        QTest::newRow("flat") << uR"({"Monday":[{"n":"A"}],"Tuesday":[{"n":"B"}]})"_s << false;
        QTest::newRow("grouped") << uR"({"Monday":[[{"n":"A"}]]})"_s << true;
        // An empty first day is skipped, and the shape is judged from the next day that has items.
        QTest::newRow("grouped, empty Monday") << uR"({"Monday":[],"Tuesday":[[{"n":"B"}]]})"_s << true;
        QTest::newRow("flat, empty Monday") << uR"({"Monday":[],"Tuesday":[{"n":"B"}]})"_s << false;
        // When every day is empty nothing shows grouping, so the week counts as flat.
        QTest::newRow("all empty") << uR"({"Monday":[],"Friday":[]})"_s << false;
        QTest::newRow("not an object") << u"[[1]]"_s << false;
    }
    void grouped() {
        QFETCH(QString, timetable);
        QFETCH(bool, isGrouped);
        const Json value = *parseJson(timetable.toUtf8());
        QCOMPARE(isTimetableGrouped(value), isGrouped);
        // A grouped answer is stored as it came; a flat one is grouped.
        const Json stored = groupTimetableIfFlat(value);
        // A flat week is stored exactly as modifyTimetable would group it.
        QCOMPARE(writeJson(stored), isGrouped ? writeJson(value) : writeJson(modifyTimetable(value)));
    }

    void writesDateTimeTexts() {
        Json week = smallWeek();
        MessageRecorder recorder;
        setCurrentLesson(week, [] { return QDateTime(QDate(2024, 10, 2), QTime(7, 0)); });
        const Json &first = week.at("Monday").at(0).at(0);
        // A day-first date is written year first in the date-time texts.
        QCOMPARE(first.at("lessonDatetimeStart").get<std::string>(), "2024-10-02 08:00");
        QCOMPARE(first.at("lessonDatetimeEnd").get<std::string>(), "2024-10-02 08:45");
        // The date parts are reversed around the dashes whatever their order, so the year-first
        // 2024-10-03 becomes 03-10-2024.
        QCOMPARE(week.at("Tuesday").at(1).at(0).at("lessonDatetimeStart").get<std::string>(),
                 "03-10-2024 09:00");
        // Each lesson's text form is printed once it holds its date-time texts.
        QCOMPARE(MessageRecorder::lines().size(), 7);
        // The printed form keeps the original four keys first and adds the two date-time texts
        // after them.
        QCOMPARE(
            MessageRecorder::lines().first(),
            uR"({"subjectName":"A","lessonDate":"02-10-2024","lessonStart":"08:00","lessonEnd":"08:45","lessonDatetimeStart":"2024-10-02 08:00","lessonDatetimeEnd":"2024-10-02 08:45"})"_s);
    }

    // They go through a category of their own: printed by default, silenced by a logging rule.
    void lessonLinesCanBeSwitchedOff() {
        Json week = smallWeek();
        const auto mark = [&week] {
            setCurrentLesson(week, [] { return QDateTime(QDate(2024, 10, 2), QTime(7, 0)); });
        };
        {
            // This recorder lives inside a block, so it ends before the filter rule is set.
            MessageRecorder recorder;
            mark();
            // All seven lines go to the same lessons category.
            QCOMPARE(MessageRecorder::categories(), QStringList(7, u"tafelo.lessons"_s));
        }
        // Turning off the category's debug messages silences the lines, and the rules are cleared
        // afterwards so later tests print again.
        QLoggingCategory::setFilterRules(u"tafelo.lessons.debug=false"_s);
        MessageRecorder recorder;
        mark();
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(MessageRecorder::lines().isEmpty());
    }

    void marksCurrentLesson_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("current");
        const QDate monday(2024, 10, 2);
        const QDate tuesday(2024, 10, 3);
        // Before a day's first lesson there is no break to mark, so nothing is current.
        QTest::newRow("before the first lesson") << QDateTime(monday, QTime(7, 0)) << QStringList();
        // A time strictly inside a lesson marks that lesson current.
        QTest::newRow("during A") << QDateTime(monday, QTime(8, 10)) << QStringList{u"A"_s};
        // Exactly at a lesson's end nothing is marked.
        QTest::newRow("A ends, break starts") << QDateTime(monday, QTime(8, 45)) << QStringList();
        // In the break between A's end and the slot's start, only the first lesson of that slot is
        // marked.
        QTest::newRow("break before the slot") << QDateTime(monday, QTime(8, 50)) << QStringList{u"B1"_s};
        // Exactly at a start time neither the break rule nor the lesson rule applies.
        QTest::newRow("slot starts") << QDateTime(monday, QTime(8, 55)) << QStringList();
        // Inside a slot, every lesson in it is marked.
        QTest::newRow("during the slot") << QDateTime(monday, QTime(9, 0)) << QStringList{u"B1"_s, u"B2"_s};
        QTest::newRow("break before C") << QDateTime(monday, QTime(9, 50)) << QStringList{u"C"_s};
        QTest::newRow("after the last lesson") << QDateTime(monday, QTime(11, 0)) << QStringList();
        // Only lessons on the current date count, so on Tuesday Monday's lessons are ignored.
        QTest::newRow("other day") << QDateTime(tuesday, QTime(8, 30)) << QStringList{u"D"_s};
        // E's reversed date text never matches the current date, so E is not marked even during
        // its own time.
        QTest::newRow("year-first lesson") << QDateTime(tuesday, QTime(9, 10)) << QStringList();
        // The break between E and F is not marked either.
        QTest::newRow("break after it") << QDateTime(tuesday, QTime(9, 50)) << QStringList();
        QTest::newRow("lesson after it") << QDateTime(tuesday, QTime(10, 10)) << QStringList{u"F"_s};
    }
    void marksCurrentLesson() {
        QFETCH(QDateTime, now);
        QFETCH(QStringList, current);
        Json week = smallWeek();
        MessageRecorder recorder;
        Json &result = setCurrentLesson(week, [now] { return now; });
        // setCurrentLesson changes the week in place and returns it.
        QCOMPARE(&result, &week);
        QCOMPARE(currentLessons(week), current);
        // A later call recomputes every flag.
        setCurrentLesson(week, [now] { return now.addSecs(-3600 * 5); });
        // Five hours earlier is before the day's lessons, so every flag is now false again.
        QCOMPARE(currentLessons(week), QStringList());
    }

    // Flat days are marked too: at 08:50, between A and B, the next lesson, B, is current.
    void marksFlatLessonsToo() {
        Json week = Json::object();
        week["Monday"] = Json::array(
            {lesson("02-10-2024", "08:00", "08:45", "A"), lesson("02-10-2024", "08:55", "09:40", "B")});
        MessageRecorder recorder;
        setCurrentLesson(week, [] { return QDateTime(QDate(2024, 10, 2), QTime(8, 50)); });
        QCOMPARE(currentLessons(week), QStringList{u"B"_s});
    }

    void leavesOtherValuesUnchanged() {
        Json text = "Stundenplan";
        // A value that is not an object comes back unchanged.
        QCOMPARE(writeJson(setCurrentLesson(text, [] { return QDateTime::currentDateTime(); })),
                 R"("Stundenplan")");
        Json missingKeys = json(R"({"Monday":[[{"subjectName":"X"}]],"Tuesday":"frei"})");
        MessageRecorder recorder;
        setCurrentLesson(missingKeys, [] { return QDateTime::currentDateTime(); });
        // Missing lesson keys give a single space for each date-time text and a false flag, and a
        // day that is not a list is left as it was.
        QCOMPARE(
            writeJson(missingKeys),
            R"({"Monday":[[{"subjectName":"X","lessonDatetimeStart":" ","lessonDatetimeEnd":" ","isCurrentLesson":false}]],"Tuesday":"frei"})");
    }

    void listLength_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("length");
        // A list counts its items, an object counts as 1, and null or text counts as 0.
        QTest::newRow("slot of two") << u"[{},{}]"_s << qint64(2);
        QTest::newRow("empty list") << u"[]"_s << qint64(0);
        QTest::newRow("object") << uR"({"a":1})"_s << qint64(1);
        QTest::newRow("null") << u"null"_s << qint64(0);
        QTest::newRow("text") << uR"("abc")"_s << qint64(0);
    }
    void listLength() {
        QFETCH(QString, value);
        QFETCH(qint64, length);
        QCOMPARE(getListLength(*parseJson(value.toUtf8())), length);
    }

    void timeEarly_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("early");
        // 07:50 counts as early but 07:45 does not.
        QTest::newRow("07:50") << uR"("07:50")"_s << true;
        // The time is found inside a longer text, so a full date-time text works too.
        QTest::newRow("inside a longer text") << uR"("2024-10-02 07:50")"_s << true;
        QTest::newRow("07:45") << uR"("07:45")"_s << false;
        QTest::newRow("none") << u"null"_s << false;
        // A number is not read as a time.
        QTest::newRow("number") << u"750"_s << false;
    }
    void timeEarly() {
        QFETCH(QString, value);
        QFETCH(bool, early);
        QCOMPARE(isTimeEarly(*parseJson(value.toUtf8())), early);
    }
};

QTEST_GUILESS_MAIN(TestTimetableFunctions)
#include "tst_timetable_functions.moc"
