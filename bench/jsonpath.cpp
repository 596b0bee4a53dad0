/*
 * Times JSONPath selection over three documents: a list of 120 schools, one timetable week of nine
 * lessons a day, and an array of weeks grown to about a megabyte of text. Most benchmarks go
 * through selectJsonNodes, which yields const pointers. Others compare a precompiled path,
 * getJsonField and compiling a filter. Each document is a function-local static, built on the
 * benchmark's first call before its timed loop.
 */
#include "vantor/json/jsonpath/jsonpath.h"
#include "vantor/json/json_field.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

Json schoolList() {
    Json schools = Json::array();
    for (int i = 0; i < 120; ++i) {
        schools.push_back({{"id", 1000 + i},
                           {"name", "Kantonsschule " + std::to_string(i)},
                           {"canton", i % 2 ? "ZH" : "BE"},
                           {"url", "https://school" + std::to_string(i) + ".example"}});
    }
    // Odd ids are in "ZH" and even ids are in "BE".
    return {{"schools", schools}};
}

Json lesson(int day, int index, bool cancelled) {
    const std::string start = (index < 2 ? "0" : "") + std::to_string(7 + index) + ":50";
    const std::string end = (index < 1 ? "0" : "") + std::to_string(8 + index) + ":35";
    return {{"subjectName", "Mathematik"},
            {"title", "M-2a"},
            {"lessonStart", start},
            {"lessonEnd", end},
            {"lessonIndex", index},
            {"roomName", "B" + std::to_string(100 + index)},
            {"teacherAcronym", "MUE"},
            {"teacherFullName_0", "Anna Müller"},
            {"isSameRoom", false},
            {"isSameTeacher", true},
            {"isCancelled", cancelled},
            {"isLessonAdded", false},
            {"isExamLesson", index == 3},
            {"isLunchLesson", false},
            {"isReservation", false},
            {"isRoomReservation", false},
            {"isLandscapeFiller", false},
            {"isSameTimeAsAbove", false},
            {"message", cancelled ? "Fällt aus" : ""},
            {"reservationTitle", nullptr},
            {"reservationRoom", nullptr},
            {"reservationLessonStart", nullptr},
            {"reservationLessonEnd", nullptr},
            {"lessonDate", std::to_string(14 + day) + "-12-2026"}};
}

Json timetableWeek(int weekNumber = 0) {
    static constexpr std::array days = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
    Json data = Json::object();
    for (int day = 0; day < int(days.size()); ++day) {
        Json lessons = Json::array();
        for (int index = 0; index < 9; ++index)
            lessons.push_back(lesson(day, index, (day + index + weekNumber) % 7 == 0));
        data[days[day]] = lessons;
    }
    return {{"data", data},
            {"dataLandscape", Json::array()},
            {"info", {{"dayDates", {"14.12.", "15.12.", "16.12.", "17.12.", "18.12."}}, {"activeIndex", 0}}}};
}

// About 1 MB of JSON text: a term of timetable weeks.
Json largeDocument() {
    Json weeks = Json::array();
    // Serializes the whole array each round and stops at the first week that brings the text to
    // 1,000,000 bytes or more.
    while (weeks.dump().size() < 1'000'000)
        weeks.push_back(timetableWeek(int(weeks.size())));
    return {{"weeks", weeks}};
}

// Reports the node count of the last iteration; every iteration selects the same set.
void selectNodes(benchmark::State &state, const Json &document, const char *path) {
    std::size_t count = 0;
    for (auto _ : state) {
        const std::vector<const Json *> nodes = selectJsonNodes(document, path);
        count = nodes.size();
        benchmark::DoNotOptimize(nodes.data());
    }
    state.counters["nodes"] = double(count);
}

void BM_SchoolNames(benchmark::State &state) {
    static const Json document = schoolList();
    // Selects one name from each of the 120 schools.
    selectNodes(state, document, "$.schools[:].name");
}
BENCHMARK(BM_SchoolNames);

void BM_ActiveIndex(benchmark::State &state) {
    static const Json document = timetableWeek();
    selectNodes(state, document, "$.info.activeIndex");
}
BENCHMARK(BM_ActiveIndex);

void BM_WeekData(benchmark::State &state) {
    static const Json document = timetableWeek();
    selectNodes(state, document, "$.data");
}
BENCHMARK(BM_WeekData);

// The same read through a precompiled query, without the cache lookup.
void BM_WeekDataPrecompiled(benchmark::State &state) {
    static const Json document = timetableWeek();
    // Compiled once outside the loop, so the timed part is only select.
    const JsonPathCompileResult compiled = JsonPath::compile("$.data");
    std::vector<const Json *> nodes;
    for (auto _ : state) {
        // clear keeps the vector's capacity, so iterations after the first measure selection
        // without growing the vector.
        nodes.clear();
        compiled.path->select(document, nodes);
        benchmark::DoNotOptimize(nodes.data());
    }
}
BENCHMARK(BM_WeekDataPrecompiled);

// getJsonField copies the selected value; for a whole week that is the cost to avoid.
void BM_GetJsonFieldActiveIndex(benchmark::State &state) {
    static const Json document = timetableWeek();
    for (auto _ : state)
        benchmark::DoNotOptimize(getJsonField(document, "$.info.activeIndex"));
}
BENCHMARK(BM_GetJsonFieldActiveIndex);

void BM_GetJsonFieldWeekDataCopy(benchmark::State &state) {
    static const Json document = timetableWeek();
    for (auto _ : state)
        benchmark::DoNotOptimize(getJsonField(document, "$.data"));
}
BENCHMARK(BM_GetJsonFieldWeekDataCopy);

void BM_CancelledLessonsEverywhere(benchmark::State &state) {
    static const Json document = largeDocument();
    state.counters["bytes"] = double(document.dump().size());
    // The descendant filter looks at every node of the large document and keeps those whose
    // isCancelled is true.
    selectNodes(state, document, "$..[?@.isCancelled == true]");
}
BENCHMARK(BM_CancelledLessonsEverywhere)->Unit(benchmark::kMillisecond);

void BM_CompileFilter(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            JsonPath::compile("$..[?@.isCancelled == true && match(@.lessonStart, '0[78]:.*')]"));
}
BENCHMARK(BM_CompileFilter);

} // namespace

BENCHMARK_MAIN();
