/*
 * Builds the sample school state relative to a given day, so the data looks current on each run:
 * every exam, absence and news date is an offset from today. Two semesters of courses are built
 * from seed tables, numbering exams from state.nextExamId, which each semester() call advances, so
 * both semesters' exams get distinct consecutive ids. The rest holds fixed records for the
 * student, absences, other events, news, notification settings and the parent account.
 */
#include "school_state.h"

#include <QUrl>

namespace {

// Stored exams use ISO dates; the school system's lists use day.month.year.
std::string isoDate(QDate day) {
    return day.toString(u"yyyy-MM-dd").toStdString();
}

std::string swissDate(QDate day) {
    return day.toString(u"dd.MM.yyyy").toStdString();
}

// Weight and value are texts, as stored exams keep them; stroked and notes default to off and
// none.
struct ExamSeed {
    const char *title;
    int daysAgo;
    const char *weight;
    const char *value;
    bool stroked = false;
    const char *notes = nullptr;
};

struct CourseSeed {
    const char *name;
    const char *shortName;
    double weight;
    bool counts;
    std::vector<ExamSeed> exams;
};

// Course ids run on from firstCourseId in seed order, so the current semester's courses are 101 to
// 111 and the past one's 201 to 207. Each exam is dated today minus its daysAgo. fullYear starts
// as null: the semester is not joined.
Json semester(const char *name, int periodId, bool current, int firstCourseId,
              const std::vector<CourseSeed> &seeds, QDate today, qint64 &nextExamId) {
    Json courses = Json::array();
    int courseId = firstCourseId;
    for (const CourseSeed &seed : seeds) {
        Json grades = Json::array();
        for (const ExamSeed &exam : seed.exams) {
            Json record{{"id", nextExamId++},
                        {"title", exam.title},
                        {"date", isoDate(today.addDays(-exam.daysAgo))},
                        {"gradeWeight", exam.weight},
                        {"value", exam.value},
                        {"isGradeStroked", exam.stroked}};
            // Notes are stored only when seeded, so most sample exams have no notes member.
            if (exam.notes)
                record["notes"] = exam.notes;
            grades.push_back(record);
        }
        courses.push_back(Json{{"courseId", courseId++},
                               {"courseName", seed.name},
                               {"courseShort", seed.shortName},
                               {"courseCounts", seed.counts},
                               {"weight", seed.weight},
                               {"grades", grades}});
    }
    return Json{{"name", name},
                {"periodId", periodId},
                {"isCurrent", current},
                {"fullYear", nullptr},
                {"courses", courses}};
}

Json absenceEntry(const char *course, QDate day, const char *time, const char *teacher, const char *group,
                  const char *type, const char *status, int eventId, bool excused, bool absence, bool joker,
                  bool schoolEvent) {
    Json entry{
        {"Kurs_Anlass", course}, {"Datum", swissDate(day)}, {"Zeit_Anzahl_Lekt", time},
        {"Lehrperson", teacher}, {"Absenzgruppe", group},   {"Absenztype", type},
        {"Status", status},      {"PersonID", "48213"},     {"AbsenceEventID", std::to_string(eventId)}};
    // The school system also sends every text percent-encoded under "<key>Escaped".
    const Json plain = entry;
    // Iterates a copy, since adding the Escaped keys to entry while walking it would change the
    // object being walked; only string members exist here, so get<std::string> holds.
    for (const auto &[key, value] : plain.items())
        entry[key + "Escaped"] =
            QUrl::toPercentEncoding(QString::fromStdString(value.get<std::string>())).toStdString();
    // The booleans are added after the escaping pass, so they get no Escaped twin.
    entry["isExcused"] = excused;
    entry["isAbsence"] = absence;
    entry["isJokerday"] = joker;
    entry["isSchoolEvent"] = schoolEvent;
    return entry;
}

// A missing start or end time becomes null.
Json newsEntry(const char *title, const char *place, QDate day, const char *start, const char *end) {
    return Json{{"Titel", title},
                {"Ort", place},
                {"Startdatum", swissDate(day)},
                {"Startzeit", start ? Json(start) : Json(nullptr)},
                {"Endzeit", end ? Json(end) : Json(nullptr)}};
}

} // namespace

// Weekdays map to their own Monday, weekends to the next one: Wednesday (3) goes back 2 days,
// Saturday (6) ahead 2 and Sunday (7) ahead 1.
QDate schoolWeekMonday(QDate day) {
    const int weekday = day.dayOfWeek();
    return weekday >= 6 ? day.addDays(8 - weekday) : day.addDays(1 - weekday);
}

SchoolState makeSampleState(QDate today) {
    SchoolState state;
    state.student = {"Gymnasium Münsterplatz", "lena.meier@gymi-muensterplatz.ch", "Tafelo-Demo-2026"};
    state.schools = {"Gymnasium Münsterplatz", "Kantonsschule Zürich Nord", "Kantonsschule am Burggraben"};
    state.personalInfo = Json{{"Vorname", "Lena"},
                              {"Nachname", "Meier"},
                              {"EMail", state.student.email.toStdString()},
                              {"Klasse", "4e"},
                              {"PersonID", "48213"}};

    const int year = today.year();
    // August to December is the autumn semester: a day in September 2026 gives current "HS
    // 2026/27" and past "FS 2026"; January to July gives "FS 2026" and "HS 2025/26".
    const bool autumn = today.month() >= 8;
    const std::string current = autumn ? "HS " + std::to_string(year) + "/" + std::to_string((year + 1) % 100)
                                       : "FS " + std::to_string(year);
    const std::string past = autumn ? "FS " + std::to_string(year)
                                    : "HS " + std::to_string(year - 1) + "/" + std::to_string(year % 100);
    // Period 31 with course ids from 101. Musik has no exams, so its average is none, and Sport
    // does not count. The Chemie lab report is stroked, so that course's average is the first
    // exam's 4.75.
    state.semesters.push_back(semester(
        current.c_str(), 31, true, 101,
        {{"Deutsch",
          "D",
          1.0,
          true,
          {{"Erörterung", 40, "1", "4.5"}, {"Lektüreprüfung Faust", 12, "0.5", "5"}}},
         {"Mathematik",
          "M",
          1.0,
          true,
          {{"Analysis I", 50, "1", "3.75", false, "Kettenregel nochmals üben"},
           {"Vektoren", 20, "1", "4.25"}}},
         {"Englisch", "E", 1.0, true, {{"Vocabulary Unit 5", 30, "0.5", "5.5"}, {"Essay", 9, "1", "5"}}},
         {"Französisch",
          "F",
          1.0,
          true,
          {{"Dictée", 35, "0.5", "3.5"}, {"Compréhension orale", 15, "1", "4"}}},
         {"Biologie", "B", 1.0, true, {{"Genetik", 25, "1", "5.25"}}},
         {"Chemie",
          "C",
          1.0,
          true,
          {{"Stöchiometrie", 28, "1", "4.75"}, {"Laborbericht", 10, "0.5", "6", true}}},
         {"Physik", "P", 1.0, true, {{"Mechanik", 33, "1", "4"}}},
         {"Geschichte", "G", 1.0, true, {{"Französische Revolution", 18, "1", "5.5"}}},
         {"Informatik", "IN", 2.0, true, {{"Python Grundlagen", 22, "1", "5.75"}}},
         {"Sport", "SP", 1.0, false, {{"Ausdauerlauf", 45, "1", "5"}}},
         {"Musik", "MU", 1.0, true, {}}},
        today, state.nextExamId));
    // Shares course names with the current semester; Informatik (weight 1 against 2) and Sport
    // (counting against not) differ, so mismatches() pairs exactly these two when the semesters
    // are joined.
    state.semesters.push_back(
        semester(past.c_str(), 30, false, 201,
                 {{"Deutsch",
                   "D",
                   1.0,
                   true,
                   {{"Gedichtinterpretation", 200, "1", "5"}, {"Referat", 170, "1", "4.5"}}},
                  {"Mathematik",
                   "M",
                   1.0,
                   true,
                   {{"Funktionen", 210, "1", "4.5"}, {"Trigonometrie", 165, "1", "3.5"}}},
                  {"Englisch", "E", 1.0, true, {{"Short Story", 190, "1", "5"}}},
                  {"Französisch", "F", 1.0, true, {{"Grammaire", 185, "1", "4"}}},
                  {"Biologie", "B", 1.0, true, {{"Zellbiologie", 195, "1", "4.75"}}},
                  {"Informatik", "IN", 1.0, true, {{"Algorithmen", 175, "1", "5.5"}}},
                  {"Sport", "SP", 1.0, true, {{"Geräteturnen", 180, "1", "4.5"}}}},
                 today, state.nextExamId));

    // The last four arguments set isExcused, isAbsence, isJokerday and isSchoolEvent: every
    // absence has isAbsence set, while the other events are a lateness with none set, a joker day
    // and a school event.
    state.absences =
        Json::array({absenceEntry("Mathematik", today.addDays(-20), "08:40 - 09:25 / 1", "Stefan Huber",
                                  "Krankheit", "Absenz", "entschuldigt", 90311, true, true, false, false),
                     absenceEntry("Englisch", today.addDays(-6), "09:40 - 10:25 / 1", "Claire Smith",
                                  "Krankheit", "Absenz", "offen", 90412, false, true, false, false),
                     absenceEntry("Chemie", today.addDays(-2), "08:40 - 10:25 / 2", "Peter Zimmermann",
                                  "Arzttermin", "Absenz", "offen", 90437, false, true, false, false)});
    state.otherEvents =
        Json::array({absenceEntry("Deutsch", today.addDays(-9), "07:50 - 08:35 / 1", "Anna Müller",
                                  "Verspätung", "Verspätung", "erfasst", 90350, false, false, false, false),
                     absenceEntry("Ganzer Tag", today.addDays(-30), "07:50 - 16:00 / 8", "Daniel Schmid",
                                  "Jokertag", "Jokertag", "bewilligt", 90201, true, false, true, false),
                     absenceEntry("Sporttag", today.addDays(-60), "08:00 - 16:00 / 8", "Nina Frei",
                                  "Schulanlass", "Schulanlass", "erfasst", 90102, true, false, false, true)});

    // News dates run from yesterday to 16 days ahead and are not sorted; the parents' evening has
    // no times.
    state.news = Json::array(
        {newsEntry("Weihnachtskonzert des Schulchors", "Aula", today.addDays(4), "19:30", "21:00"),
         newsEntry("Sporttag, 4e, Fisch", "Turnhalle", today.addDays(9), "08:00", "16:00"),
         newsEntry("Elternabend der 4. Klassen", "Klasse 4e", today.addDays(2), nullptr, nullptr),
         newsEntry("Fisch-Woche in der Mensa", "Mensa", today.addDays(-1), "11:30", "13:30"),
         newsEntry("Theater «Andorra»", "Aula", today.addDays(16), "20:00", "22:15")});

    state.notificationSettings = Json::array({true, true, true, true, false, true, true, false, false});
    // The parent account shares the student's email and school, with timetable and grades switched
    // on and absences off.
    state.parentAccount = Json{{"code", 482913},
                               {"email", state.student.email.toStdString()},
                               {"school", state.student.school.toStdString()},
                               {"profileName", "Mami"},
                               {"isTimetable", true},
                               {"isGrades", true},
                               {"isAbsences", false}};
    return state;
}
