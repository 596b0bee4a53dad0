/*
 * Times the timetable grouping and the current-lesson marking on a generated week of 50 lessons,
 * with a fixed clock. The flat week is built once per benchmark, outside the timed loop, so only
 * the functions under test are measured. Two benchmarks install a no-op message handler for their
 * duration and put back the previous one afterwards.
 */
#include "custom_code/functions/timetable_functions.h"

#include <benchmark/benchmark.h>

#include <QtGlobal>

namespace {

// A full week as the backend sends it: ten lessons a day, the third and fourth of each day held
// at the same time (one two-lesson slot), 50 lessons in all.
Json flatWeek() {
    const char *days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
    Json week = Json::object();
    for (int day = 0; day < 5; ++day) {
        Json lessons = Json::array();
        // Each day gets the next date after the fixed first day, in the day-month-year form.
        const QString date = QDate(2024, 9, 30).addDays(day).toString(u"dd-MM-yyyy");
        for (int index = 0; index < 10; ++index) {
            // Indices 0 to 2 take slots 0 to 2, index 3 repeats slot 2, and index 4 onward shift
            // back by one; the ten lessons fill nine slots.
            const int slot = index < 3 ? index : index - 1;
            // Slots start 55 minutes apart: slot 2 starts at 7:50 plus 110 minutes, 9:40.
            const QTime start = QTime(7, 50).addSecs(slot * 55 * 60);
            // Each lesson lasts 45 minutes, leaving a ten-minute gap before the next slot.
            lessons.push_back({{"subjectName", "Mathematik"},
                               {"roomName", "B204"},
                               {"teacherAcronym", "MUS"},
                               {"lessonDate", date.toStdString()},
                               {"lessonStart", start.toString(u"HH:mm").toStdString()},
                               {"lessonEnd", start.addSecs(45 * 60).toString(u"HH:mm").toStdString()},
                               {"isCancelled", false},
                               {"isSameTimeAsAbove", index == 3}});
        }
        // The week object is keyed by weekday name, one array per day.
        week[days[day]] = std::move(lessons);
    }
    return week;
}

// A fixed time inside the generated week, at the start of slot 2, so the marked lesson does not
// depend on when the benchmark runs.
const NowProvider wednesdayMorning = [] { return QDateTime(QDate(2024, 10, 2), QTime(9, 40)); };

// The lesson printout goes to the debug console; keep the console out of the figures.
void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

void BM_modifyTimetable(benchmark::State &state) {
    const Json flat = flatWeek();
    for (auto _ : state) {
        Json grouped = modifyTimetable(flat);
        benchmark::DoNotOptimize(grouped);
    }
}
BENCHMARK(BM_modifyTimetable);

void BM_setCurrentLesson(benchmark::State &state) {
    const QtMessageHandler previous = qInstallMessageHandler(silence);
    // Grouped once before the loop, so only setCurrentLesson is timed.
    Json grouped = modifyTimetable(flatWeek());
    for (auto _ : state)
        benchmark::DoNotOptimize(setCurrentLesson(grouped, wednesdayMorning));
    qInstallMessageHandler(previous);
}
BENCHMARK(BM_setCurrentLesson);

// Both steps per iteration: the cost of turning a freshly loaded week into the marked view.
void BM_modifyAndMarkWeek(benchmark::State &state) {
    const QtMessageHandler previous = qInstallMessageHandler(silence);
    const Json flat = flatWeek();
    for (auto _ : state) {
        Json grouped = modifyTimetable(flat);
        benchmark::DoNotOptimize(setCurrentLesson(grouped, wednesdayMorning));
    }
    qInstallMessageHandler(previous);
}
BENCHMARK(BM_modifyAndMarkWeek);

} // namespace

// Supplies main for this benchmark binary.
BENCHMARK_MAIN();
