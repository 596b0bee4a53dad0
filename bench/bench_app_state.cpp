/*
 * Builds one large app state, with a timetable week, grades, two semesters, 200 absences and 100
 * news items, and leaves it in a temporary preferences folder. The benchmarks then time reading
 * that folder back into a fresh VTAppState, and storing a changed timetable. main creates the
 * QCoreApplication first, then the HeavyState, and points heavy at it before any benchmark runs,
 * because both benchmarks reach the folder and the credentials through that pointer. Each
 * benchmark opens its own PreferencesStore over the same folder and loads it before it constructs
 * a VTAppState.
 */
#include "app_state.h"

#include "memory_credential_store.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// One lesson with fixed texts. The index sets the flags: 3 is cancelled, 5 is an exam and 6 is
// lunch. The day is added to 14 for the day of the month in lessonDate, so days 0 to 4 give 14 to
// 18.
Json lesson(int day, int index) {
    return {{"subjectName", "Mathematik"},
            {"title", "Mathematik GF"},
            {"lessonStart", "08:00"},
            {"lessonEnd", "08:45"},
            {"lessonIndex", index},
            {"roomName", "B204"},
            {"teacherAcronym", "MUS"},
            {"teacherFullName_0", "Muster Hans"},
            {"isSameRoom", false},
            {"isSameTeacher", false},
            {"isCancelled", index == 3},
            {"isLessonAdded", false},
            {"isExamLesson", index == 5},
            {"isCurrentLesson", false},
            {"isLunchLesson", index == 6},
            {"isReservation", false},
            {"isRoomReservation", false},
            {"isLandscapeFiller", false},
            {"isSameTimeAsAbove", false},
            {"message", "Bitte Taschenrechner mitbringen"},
            {"reservationTitle", ""},
            {"reservationRoom", ""},
            {"reservationLessonStart", ""},
            {"reservationLessonEnd", ""},
            {"lessonDate", "2026-12-" + std::to_string(14 + day)},
            {"menu", {{"title", "Pasta"}, {"price", 8.5}}}};
}

// Monday to Friday, ten slots a day, every third slot with two lessons.
Json timetableWeek() {
    Json week = Json::object();
    int day = 0;
    for (const char *name : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"}) {
        for (int slot = 0; slot < 10; ++slot) {
            // Slots 0, 3, 6 and 9 get a second copy, so each day holds ten entries with 14
            // lessons, 70 in the week.
            Json entries = Json::array({lesson(day, slot)});
            if (slot % 3 == 0)
                entries.push_back(lesson(day, slot));
            week[name].push_back(std::move(entries));
        }
        ++day;
    }
    return week;
}

// The ids are c * 100 + e, so exam 5 of course 2 has id 205; course ids start at "30000".
Json courses(int count) {
    Json list = Json::array();
    for (int c = 0; c < count; ++c) {
        Json grades = Json::array();
        for (int e = 0; e < 8; ++e)
            grades.push_back({{"id", c * 100 + e},
                              {"title", "Prüfung " + std::to_string(e + 1)},
                              {"date", "2024-10-02"},
                              {"gradeWeight", "1"},
                              {"value", "4.5"},
                              {"isGradeStroked", "0"},
                              {"plusPoints", 0.5},
                              {"isPlusPointsPositive", "True"},
                              {"notes", "Kapitel 3 bis 5"}});
        list.push_back({{"courseId", std::to_string(30000 + c)},
                        {"courseName", "Fach " + std::to_string(c)},
                        {"courseShort", "F" + std::to_string(c)},
                        {"courseCounts", true},
                        {"grades", std::move(grades)},
                        {"info",
                         {{"average", 4.75},
                          {"averageCounter", 8},
                          {"isAverageEnough", "True"},
                          {"plusPoints", 1.5},
                          {"isPlusPointsPositive", "True"},
                          {"weightAverage", 1},
                          {"weight", 1}}}});
    }
    return list;
}

// count equal copies of item in one array.
Json listOf(int count, const Json &item) {
    return Json(std::vector<Json>(size_t(count), item));
}

// Owns the folder and credentials the benchmarks reuse. The VTAppState filled here lives only in
// the constructor, so the benchmarks see only what it left in the folder's preferences file.
struct HeavyState {
    QTemporaryDir folder;
    MemoryCredentialStore credentials;
    // Built before the constructor body runs, because the body hands it to the state.
    Json timetable = timetableWeek();

    HeavyState() {
        PreferencesStore prefs(folder.path());
        prefs.load();
        VTAppState state(prefs, credentials);
        state.setTimetableResponse(timetable);
        // The landscape list is ten copies of Monday's first slot, which is the two-lesson entry
        // of slot 0.
        state.setTimetableLandscape(listOf(10, timetable["Monday"][0]));
        state.setGrades(courses(15));
        Json semesters = Json::array();
        // Two semesters, periodId 80 and 81, each with its own 15 courses; only the second is
        // current.
        for (int s = 0; s < 2; ++s)
            semesters.push_back(
                {{"info", {{"periodId", 80 + s}, {"periodName", "Semester"}, {"isCurrent", s == 1}}},
                 {"data", courses(15)},
                 {"semesterList", Json::array({80, 81})}});
        state.setSemester(std::move(semesters));
        state.setAbsences(listOf(200, {{"Kurs_Anlass", "Mathematik"},
                                       {"Lehrperson", "Muster Hans"},
                                       {"Status", "offen"},
                                       {"Datum", "14.12.2026"},
                                       {"Zeit_Anzahl_Lekt", "2"},
                                       {"Absenzgruppe", "Krankheit"},
                                       {"Absenztype", "Absenz"},
                                       {"isExcused", false},
                                       {"isAbsence", true},
                                       {"isJokerday", false},
                                       {"isSchoolEvent", false}}));
        state.setNews(listOf(100, {{"Titel", "Sporttag der ganzen Schule"},
                                   {"Ort", "Sportanlage"},
                                   {"Startdatum", "14.12.2026"},
                                   {"Startzeit", "08:00"},
                                   {"Endzeit", "16:00"}}));
    }
};

// Null until main points it at the HeavyState on main's stack.
HeavyState *heavy = nullptr;

void loadHeavyState(benchmark::State &bench) {
    for (auto _ : bench) {
        PreferencesStore prefs(heavy->folder.path());
        prefs.load();
        VTAppState state(prefs, heavy->credentials);
        // waitFor runs an event loop until the coroutine ends, so each iteration times the whole
        // read from the file.
        QCoro::waitFor(state.initializePersistedState());
        benchmark::DoNotOptimize(state.TimetableResponse());
    }
    // The size of the preferences file after the runs, to set the time beside the amount that was
    // read.
    bench.counters["file_bytes"] =
        double(QFileInfo(PreferencesStore(heavy->folder.path()).filePath()).size());
}
BENCHMARK(loadHeavyState)->Unit(benchmark::kMillisecond);

// The state is loaded once before the loop, so only the stores are timed.
void setTimetableResponse(benchmark::State &bench) {
    PreferencesStore prefs(heavy->folder.path());
    prefs.load();
    VTAppState state(prefs, heavy->credentials);
    QCoro::waitFor(state.initializePersistedState());
    int round = 0;
    for (auto _ : bench) {
        // The copy and the edit run with timing paused; only setTimetableResponse is measured.
        bench.PauseTiming();
        Json week = state.TimetableResponse(); // the caller's copy, marked and handed back
        // round goes 1, 2, 3…, so the flag alternates false, true, false, and consecutive stores
        // differ.
        week["Monday"][0][0]["isCurrentLesson"] = (++round % 2) == 0;
        bench.ResumeTiming();
        state.setTimetableResponse(std::move(week));
    }
}
BENCHMARK(setTimetableResponse)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // The application exists before HeavyState and before any benchmark, and it outlives both.
    QCoreApplication app(argc, argv);
    HeavyState state;
    heavy = &state;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
