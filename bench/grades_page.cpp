// A grades answer of 15 courses with 8 exams each: parsed, checked, stored (persisted at once) and
// turned into the rows the grades tab binds; and one sort tap over the stored list.
#include "page_fixture.h"
#include "pages/grades/grades/grades_model.h"
#include "pages/grades/grades_load.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// std::to_string of a double gives six decimals, so exam values run "4.000000", "4.500000",
// "5.000000", then repeat.
QByteArray gradesAnswer() {
    Json courses = Json::array();
    for (int c = 0; c < 15; ++c) {
        Json exams = Json::array();
        for (int e = 0; e < 8; ++e)
            exams.push_back({{"id", c * 100 + e},
                             {"title", "Prüfung " + std::to_string(e + 1)},
                             {"date", "2026-11-0" + std::to_string(e + 1)},
                             {"gradeWeight", "1"},
                             {"value", std::to_string(4 + (e % 3) * 0.5)},
                             {"isGradeStroked", false}});
        // Courses 4, 9 and 14 carry a null average.
        const bool withoutAverage = c % 5 == 4;
        // Course names run from "Fach 15" down to "Fach 1", against the order of the ids.
        // courseCounts is false for courses 0, 4, 8 and 12.
        courses.push_back({{"courseId", c},
                           {"courseName", "Fach " + std::to_string(15 - c)},
                           {"courseShort", "F" + std::to_string(c)},
                           {"courseCounts", c % 4 != 0},
                           {"grades", exams},
                           {"info",
                            {{"average", withoutAverage ? Json(nullptr) : Json(4.0 + c * 0.1)},
                             {"averageCounter", 8},
                             {"weightAverage", 1.0},
                             {"weight", 1.0},
                             {"plusPoints", 0.5},
                             {"isAverageEnough", "True"},
                             {"isPlusPointsPositive", " "},
                             {"isNoCourseAvg", withoutAverage}}}});
    }
    const Json answer{
        {"data", courses},
        {"info", {{"periodName", "HS 2026"}, {"periodId", 2}, {"average", 4.6}, {"plusPoints", 3.5}}}};
    return QByteArray::fromStdString(writeJson(answer));
}

void BM_storeGradesAnswerAndRows(benchmark::State &state) {
    PageFixture fixture{PageFixture::ScriptedServer};
    // Set before the model takes the context, so the shown rows follow that setting.
    fixture.state.setIsNoGradeInvisible(true);
    GradesModel model;
    model.setContext(fixture.context());
    const SharedLoad load = gradesLoad(fixture.context(), {});
    const QByteArray body = gradesAnswer();
    for (auto _ : state) {
        // A fresh response is made each iteration, so the parse of the same body is part of the
        // timed work.
        ApiCallResponse response;
        response.statusCode = 200;
        response.decodedBody = parseJson(body);
        benchmark::DoNotOptimize(load.store(response));
        benchmark::DoNotOptimize(model.courses()->rowCount());
    }
    // Read after the last store, so it shows the rows left by the final iteration.
    state.counters["shown rows"] = model.courses()->rowCount();
}
BENCHMARK(BM_storeGradesAnswerAndRows)->Unit(benchmark::kMicrosecond);

// The rows alone: the stored list turned into the shown, filtered rows (two lists in turn, so that
// every row changes).
void BM_rowsOfStoredList(benchmark::State &state) {
    // The reversed copy makes every row differ between consecutive iterations.
    const Json answer = *parseJson(gradesAnswer());
    const Json first = answer.at("data");
    Json second = first;
    std::reverse(second.begin(), second.end());
    CourseListModel courses;
    VisibleCoursesModel shown(&courses);
    bool flip = false;
    for (auto _ : state) {
        courses.setCourses(flip ? second : first, true);
        flip = !flip;
        benchmark::DoNotOptimize(shown.rowCount());
    }
}
BENCHMARK(BM_rowsOfStoredList)->Unit(benchmark::kMicrosecond);

void BM_sortTap(benchmark::State &state) {
    PageFixture fixture{PageFixture::ScriptedServer};
    GradesModel model;
    model.setContext(fixture.context());
    ApiCallResponse response;
    response.statusCode = 200;
    response.decodedBody = parseJson(gradesAnswer());
    // Stored once before the loop; each iteration then sorts the same stored list.
    gradesLoad(fixture.context(), {}).store(response);
    for (auto _ : state)
        model.sort(false);
}
BENCHMARK(BM_sortTap)->Unit(benchmark::kMicrosecond);

} // namespace
