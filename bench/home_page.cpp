#include "custom_code/functions/timetable_functions.h"
#include "home_page/home_page_rows.h"
#include "home_page/timetable_answer.h"
#include "home_page_probe.h"
#include "timetable_sample.h"

#include <benchmark/benchmark.h>

#include <QCoro/QCoroTask>
#include <QtGlobal>

namespace {

// The sample week of the local backend as it answers on a Wednesday morning: nine periods a
// day with a split slot, cancelled, added, exam, reservation and lunch entries, and its table rows.
const QDate monday(2026, 12, 14);
const NowProvider wednesdayMorning = [] { return QDateTime(QDate(2026, 12, 16), QTime(9, 50)); };

// The lesson printout goes to the debug console; keep the console out of the figures.
void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

// From the decoded answer to the rows the page binds: checking and grouping, the current-lesson
// marking, the five day lists and every week-table row.
void BM_answerToViewRows(benchmark::State &state) {
    const QtMessageHandler previous = qInstallMessageHandler(silence);
    const std::optional<Json> body = timetableAnswer(monday, wednesdayMorning());
    qsizetype cards = 0;
    for (auto _ : state) {
        std::optional<TimetableAnswer> answer = readTimetableAnswer(body);
        setCurrentLesson(answer->week.timetable, wednesdayMorning);
        for (int day = 0; day < 5; ++day)
            cards += portraitDayList(answer->week.timetable, day).size();
        const QVariantList rows = landscapeTableItems(answer->landscape, nullptr);
        benchmark::DoNotOptimize(rows);
    }
    state.counters["slots"] = double(cards) / double(state.iterations());
    qInstallMessageHandler(previous);
}
BENCHMARK(BM_answerToViewRows)->Unit(benchmark::kMillisecond);

// The same from the answer's text, as it comes off the network.
void BM_answerTextToViewRows(benchmark::State &state) {
    const QtMessageHandler previous = qInstallMessageHandler(silence);
    const std::string text = writeJson(timetableAnswer(monday, wednesdayMorning()));
    for (auto _ : state) {
        std::optional<TimetableAnswer> answer = readTimetableAnswer(parseJson(text));
        setCurrentLesson(answer->week.timetable, wednesdayMorning);
        QList<QList<SlotRow>> days;
        for (int day = 0; day < 5; ++day)
            days.append(portraitDayList(answer->week.timetable, day));
        const QVariantList rows = landscapeTableItems(answer->landscape, nullptr);
        benchmark::DoNotOptimize(days);
        benchmark::DoNotOptimize(rows);
    }
    qInstallMessageHandler(previous);
}
BENCHMARK(BM_answerTextToViewRows)->Unit(benchmark::kMillisecond);

// What the 10-second tick redoes on a stored week: the marking and the five day lists.
void BM_markAndRebuildDayLists(benchmark::State &state) {
    const QtMessageHandler previous = qInstallMessageHandler(silence);
    Json week = readTimetableAnswer(timetableAnswer(monday, wednesdayMorning()))->week.timetable;
    for (auto _ : state) {
        setCurrentLesson(week, wednesdayMorning);
        for (int day = 0; day < 5; ++day)
            benchmark::DoNotOptimize(portraitDayList(week, day));
    }
    qInstallMessageHandler(previous);
}
BENCHMARK(BM_markAndRebuildDayLists)->Unit(benchmark::kMillisecond);

// The page's 10-second tick on a stored full week. range(0) 0: the clock stands still, so no
// lesson changes its "current" state; 1: the clock moves between two lessons every tick.
// Counters per tick: rebuilds of the page's lists and the rows their views are told of.
void BM_currentLessonTick(benchmark::State &state) {
    const QtMessageHandler previous = qInstallMessageHandler(silence);
    WatchedHomePage page(monday, wednesdayMorning());
    const bool moves = state.range(0) != 0;
    const QDateTime third(QDate(2026, 12, 16), QTime(9, 50));
    const QDateTime fourth(QDate(2026, 12, 16), QTime(10, 50));
    bool flip = false;
    for (auto _ : state) {
        if (moves) {
            flip = !flip;
            page.home.now = flip ? fourth : third;
        }
        page.home.model->currentLessonTick();
    }
    page.report(state);
    qInstallMessageHandler(previous);
}
BENCHMARK(BM_currentLessonTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A load's store step of a whole new week until the page's lists follow it.
void BM_storeChangeToView(benchmark::State &state) {
    const QtMessageHandler previous = qInstallMessageHandler(silence);
    WatchedHomePage page(monday, wednesdayMorning());
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        storeSampleWeek(page.home, flip ? monday.addDays(7) : monday);
    }
    page.report(state);
    qInstallMessageHandler(previous);
}
BENCHMARK(BM_storeChangeToView)->Unit(benchmark::kMillisecond);

// A whole week load over the in-process local backend until the page's lists follow it.
void BM_weekLoadToView(benchmark::State &state) {
    const QtMessageHandler previous = qInstallMessageHandler(silence);
    WatchedHomePage page(monday, wednesdayMorning());
    for (auto _ : state)
        QCoro::waitFor(page.home.model->fetchSaveTimetablenoRefresh());
    page.report(state);
    qInstallMessageHandler(previous);
}
BENCHMARK(BM_weekLoadToView)->Unit(benchmark::kMillisecond);

} // namespace
