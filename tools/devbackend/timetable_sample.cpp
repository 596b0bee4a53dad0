/*
 * Builds the sample timetable answer for a given week from a fixed five-day schedule. Each `Entry`
 * is turned into a lesson record, with its `Mark` deciding the cancellation, exam, substitution or
 * reservation details, and a lunch record is placed after the morning slots. The same records go
 * both into per-day lists and into a slot-by-day grid. The grid is then flattened into landscape
 * rows padded with filler cells.
 */
#include "timetable_sample.h"

#include "menu_sample.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// `index` is the lesson number shown to the client, and the position in `periods` is the slot.
struct Period {
    int index; // 0 for the lunch break
    const char *start;
    const char *end;
};

// Slot 5 is the lunch break. Slots 0 to 4 are lessons 1 to 5, and slots 6 to 8 are lessons 6 to 8.
constexpr std::array<Period, 9> periods{{{1, "07:50", "08:35"},
                                         {2, "08:40", "09:25"},
                                         {3, "09:40", "10:25"},
                                         {4, "10:30", "11:15"},
                                         {5, "11:20", "12:05"},
                                         {0, "12:05", "13:00"},
                                         {6, "13:00", "13:45"},
                                         {7, "13:50", "14:35"},
                                         {8, "14:45", "15:30"}}};

struct Subject {
    const char *name;
    const char *shortName;
    const char *room;
    const char *acronym;
    const char *teacher;
};

const Subject deutsch{"Deutsch", "D", "204", "MUE", "Anna Müller"};
const Subject mathe{"Mathematik", "M", "112", "HUB", "Stefan Huber"};
const Subject englisch{"Englisch", "E", "210", "SMI", "Claire Smith"};
const Subject franz{"Französisch", "F", "208", "DUB", "Jean Dubois"};
const Subject italienisch{"Italienisch", "I", "209", "ROS", "Giulia Rossi"};
const Subject bio{"Biologie", "B", "N03", "KEL", "Ruth Keller"};
const Subject chemie{"Chemie", "C", "N12", "ZIM", "Peter Zimmermann"};
const Subject physik{"Physik", "P", "N14", "WEB", "Laura Weber"};
const Subject geschichte{"Geschichte", "G", "301", "BRU", "Marco Brunner"};
const Subject geografie{"Geografie", "GG", "305", "STE", "Eva Steiner"};
const Subject informatik{"Informatik", "IN", "015", "BAU", "Tim Baumann"};
const Subject sport{"Sport", "SP", "Halle 2", "FRE", "Nina Frei"};
const Subject musik{"Musik", "MU", "Aula", "LEH", "Urs Lehmann"};
const Subject wr{"Wirtschaft und Recht", "WR", "303", "SCH", "Daniel Schmid"};
const Subject bg{"Bildnerisches Gestalten", "BG", "Atelier", "KOC", "Mia Koch"};
const Subject stuetzkurs{"Stützkurs Mathematik", "SK-M", "114", "HUB", "Stefan Huber"};

// Picks the single change a lesson shows; None gives a plain lesson.
enum class Mark { None, Cancelled, Exam, Added, RoomChanged, TeacherChanged, Reservation, SameTime };

struct Entry {
    // No entry uses slot 5, because lunch is inserted separately.
    int slot;               // position in periods
    const Subject *subject; // none: an entry of the school's grid without a subject
    Mark mark = Mark::None;
    const char *title = nullptr;
};

// Entries of each day are in ascending slot order, which the lunch insertion depends on. Tuesday
// holds two entries for slot 4, and the second is marked SameTime.
const std::array<std::vector<Entry>, 5> week{{
    {{0, &deutsch},
     {1, &mathe},
     {2, &englisch, Mark::Cancelled},
     {3, &bio},
     {4, &geschichte},
     {6, &sport},
     {7, &sport}},
    {{0, &franz},
     {1, &mathe, Mark::Exam},
     {2, &chemie},
     {3, &physik},
     {4, &franz},
     {4, &italienisch, Mark::SameTime},
     {6, &informatik}},
    {{0, &deutsch},
     {1, &englisch},
     {2, &geografie, Mark::RoomChanged},
     {3, &musik},
     {6, &stuetzkurs, Mark::Added}},
    {{0, &mathe},
     {1, &bio},
     {2, &deutsch, Mark::TeacherChanged},
     {3, &informatik, Mark::Reservation},
     {4, &wr},
     {6, &bg},
     {7, &bg}},
    {{0, &physik}, {1, &chemie}, {2, &englisch}, {3, nullptr, Mark::None, "Klassenstunde"}, {4, &geschichte}},
}};

QDateTime at(QDate day, const char *time) {
    // Joins the day with an "HH:mm" time in local time.
    return QDateTime(day, QTime::fromString(QString::fromLatin1(time), u"HH:mm"));
}

Json lessonRecord(const Entry &entry, QDate day, const QDateTime &now) {
    const Period &period = periods[entry.slot];
    Json record = Json::object();
    // Subject-less entries carry only their own title and get no subject name, room or teacher.
    if (entry.subject)
        record["subjectName"] = entry.subject->name;
    record["title"] = entry.subject ? entry.subject->shortName : entry.title;
    record["lessonStart"] = period.start;
    record["lessonEnd"] = period.end;
    record["lessonDate"] = day.toString(u"dd-MM-yyyy").toStdString();
    record["lessonIndex"] = period.index;
    if (entry.subject) {
        // Room and teacher changes replace the subject's usual values and clear the matching
        // `isSame` flags below.
        record["roomName"] = entry.mark == Mark::RoomChanged ? "306" : entry.subject->room;
        record["teacherAcronym"] = entry.mark == Mark::TeacherChanged ? "VOG" : entry.subject->acronym;
        record["teacherFullName_0"] =
            entry.mark == Mark::TeacherChanged ? "Sandra Vogel" : entry.subject->teacher;
    }
    record["isSameRoom"] = entry.mark != Mark::RoomChanged;
    record["isSameTeacher"] = entry.mark != Mark::TeacherChanged;
    record["isCancelled"] = entry.mark == Mark::Cancelled;
    if (entry.mark == Mark::Cancelled)
        record["message"] = "Lehrperson abwesend – Auftrag auf der Lernplattform";
    record["isLessonAdded"] = entry.mark == Mark::Added;
    record["isExamLesson"] = entry.mark == Mark::Exam;
    // A lesson is current only when the present moment lies strictly between its start and end.
    record["isCurrentLesson"] = at(day, period.start) < now && now < at(day, period.end);
    record["isLunchLesson"] = false;
    record["isReservation"] = entry.mark == Mark::Reservation;
    if (entry.mark == Mark::Reservation) {
        record["reservationTitle"] = "Projektarbeit Maturaarbeit";
        record["reservationLessonStart"] = period.start;
        record["reservationLessonEnd"] = period.end;
        record["isRoomReservation"] = true;
        record["reservationRoom"] = "Mediothek";
    }
    if (entry.mark == Mark::SameTime)
        record["isSameTimeAsAbove"] = true;
    return record;
}

Json lunchRecord(QDate day, const QDateTime &now) {
    // Uses slot 5 and always shows lesson index 0.
    const Period &period = periods[5];
    Json record{{"title", "Mittagspause"},
                {"lessonStart", period.start},
                {"lessonEnd", period.end},
                {"lessonDate", day.toString(u"dd-MM-yyyy").toStdString()},
                {"lessonIndex", 0},
                {"isSameRoom", true},
                {"isSameTeacher", true},
                {"isCancelled", false},
                {"isLessonAdded", false},
                {"isExamLesson", false},
                {"isCurrentLesson", at(day, period.start) < now && now < at(day, period.end)},
                {"isLunchLesson", true},
                {"menu", lunchMenu(day)},
                {"isReservation", false}};
    return record;
}

const char *dayKeys[5] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};

} // namespace

// `data` gets the lesson list of each weekday under its English day name.
Json timetableAnswer(QDate monday, const QDateTime &now) {
    Json data = Json::object();
    // Per slot and day the entries held then; a slot with two lessons on a day takes two rows.
    std::array<std::array<std::vector<Json>, 5>, periods.size()> grid;
    Json dayDates = Json::array();
    for (int day = 0; day < 5; ++day) {
        const QDate date = monday.addDays(day);
        dayDates.push_back(date.toString(u"dd.MM.yyyy").toStdString());
        Json lessons = Json::array();
        bool lunchAdded = false;
        for (const Entry &entry : week[std::size_t(day)]) {
            // Lunch goes in before the first entry past slot 5. Monday gets it between slots 4 and
            // 6, while Friday, whose last entry is slot 4, gets it appended after the loop.
            if (!lunchAdded && entry.slot > 5) {
                lessons.push_back(lunchRecord(date, now));
                grid[5][std::size_t(day)].push_back(lessons.back());
                lunchAdded = true;
            }
            lessons.push_back(lessonRecord(entry, date, now));
            grid[std::size_t(entry.slot)][std::size_t(day)].push_back(lessons.back());
        }
        if (!lunchAdded) {
            lessons.push_back(lunchRecord(date, now));
            grid[5][std::size_t(day)].push_back(lessons.back());
        }
        data[dayKeys[day]] = lessons;
    }
    Json rows = Json::array();
    // Each slot gives as many rows as its fullest day has entries, with the other days padded by
    // filler cells. Tuesday's two entries in slot 4 make two rows for that slot, and slot 8, used
    // on no day, gives none.
    for (const auto &slot : grid) {
        std::size_t depth = 0;
        for (const std::vector<Json> &entries : slot)
            depth = std::max(depth, entries.size());
        for (std::size_t line = 0; line < depth; ++line) {
            Json row = Json::array();
            for (const std::vector<Json> &entries : slot)
                row.push_back(line < entries.size() ? entries[line] : Json{{"isLandscapeFiller", true}});
            rows.push_back(row);
        }
    }
    const QDate today = now.date();
    const qint64 offset = monday.daysTo(today);
    // The active index is today's offset from Monday, or 0 outside Monday to Friday; for example
    // Wednesday gives 2 and Saturday, at offset 5, gives 0.
    const int activeIndex = offset >= 0 && offset < 5 ? int(offset) : 0;
    return Json{{"data", data},
                {"dataLandscape", rows},
                {"info", {{"dayDates", dayDates}, {"activeIndex", activeIndex}}}};
}
