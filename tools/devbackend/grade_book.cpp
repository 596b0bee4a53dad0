/*
 * Derives the grade pages' answers from the stored semesters and finds the records that writes
 * change. Stored exams keep value and weight as sent, usually as text, so every sum reads them
 * through number(). figures() averages a course's counted exams, courseRecord() and periodInfo()
 * add flags and plus points, and the two answer functions assemble these per semester. The find
 * functions return pointers into the passed array, which hold only until it changes. mismatches()
 * and settles() decide whether two semesters may be joined into a full year.
 */
#include "grade_book.h"

#include <QString>

#include <cmath>

namespace {

// Rounds to two decimals, e.g. 4.666… becomes 4.67.
double round2(double value) {
    return std::round(value * 100.0) / 100.0;
}

// Swiss plus points: above 4 the half-rounded grade minus 4, below it twice the shortfall.
double plusPointsFor(double grade) {
    // Example: 4.74 rounds to 4.5 and gives 0.5; 3.7 rounds to 3.5 and gives 2 × (3.5 − 4) = −1.
    const double rounded = std::round(grade * 2.0) / 2.0;
    return rounded >= 4.0 ? rounded - 4.0 : 2.0 * (rounded - 4.0);
}

// Accepts a JSON number or a numeric string such as "4.5"; any other kind, or text that is not a
// number, gives none.
std::optional<double> number(const Json &value) {
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        bool ok = false;
        const double parsed = QString::fromStdString(value.get<std::string>()).toDouble(&ok);
        if (ok)
            return parsed;
    }
    return std::nullopt;
}

// The answer flags are a one-space string when set and null when not, not booleans.
Json presence(bool set) {
    return set ? Json(" ") : Json(nullptr);
}

// Copies the stored exam, adds the derived flag and plus points, then rebuilds it in a fixed key
// order, which drops any stored key outside the list. An unreadable value gives 0 plus points and
// an unset flag.
Json examRecord(const Json &stored) {
    const std::optional<double> value = number(stored.at("value"));
    Json record = stored;
    record["isPlusPointsPositive"] = presence(value && *value >= 4.0);
    record["plusPoints"] = value ? plusPointsFor(*value) : 0.0;
    Json ordered = Json::object();
    for (const char *key : {"id", "title", "date", "gradeWeight", "value", "isGradeStroked",
                            "isPlusPointsPositive", "notes", "plusPoints"})
        if (record.contains(key))
            ordered[key] = record.at(key);
    return ordered;
}

struct CourseFigures {
    std::optional<double> average;
    int counter = 0;
    double weightAverage = 0.0;
};

// Weighted mean over exams with a readable value, a readable positive weight and no stroke.
// Example: 4.5 at weight 1 and 5 at weight 0.5 give (4.5 + 2.5) / 1.5 = 4.67, counter 2,
// weightAverage 0.75. With no counted exam the average stays none and weightAverage 0.
CourseFigures figures(const Json &course) {
    double weighted = 0.0;
    double weights = 0.0;
    CourseFigures result;
    for (const Json &exam : course.at("grades")) {
        const std::optional<double> value = number(exam.at("value"));
        const std::optional<double> weight = number(exam.at("gradeWeight"));
        if (!value || !weight || *weight <= 0.0 || exam.value("isGradeStroked", false))
            continue;
        weighted += *value * *weight;
        weights += *weight;
        ++result.counter;
    }
    if (result.counter > 0) {
        result.average = round2(weighted / weights);
        result.weightAverage = round2(weights / result.counter);
    }
    return result;
}

Json courseRecord(const Json &stored) {
    const CourseFigures f = figures(stored);
    // Plus points come from the rounded average, so a course without one gets 0 and is flagged
    // positive.
    const double plusPoints = f.average ? plusPointsFor(*f.average) : 0.0;
    Json grades = Json::array();
    for (const Json &exam : stored.at("grades"))
        grades.push_back(examRecord(exam));
    return Json{{"courseId", stored.at("courseId")},
                {"courseName", stored.at("courseName")},
                {"courseShort", stored.at("courseShort")},
                {"courseCounts", stored.at("courseCounts")},
                {"grades", grades},
                {"info",
                 {{"average", f.average ? Json(*f.average) : Json(nullptr)},
                  {"averageCounter", f.counter},
                  {"weightAverage", f.weightAverage},
                  {"weight", stored.at("weight")},
                  {"plusPoints", plusPoints},
                  {"isAverageEnough", presence(f.average && *f.average >= 4.0)},
                  {"isPlusPointsPositive", presence(plusPoints >= 0.0)},
                  {"isNoCourseAvg", !f.average.has_value()}}}};
}

Json courseList(const Json &semester) {
    Json courses = Json::array();
    for (const Json &course : semester.at("courses"))
        courses.push_back(courseRecord(course));
    return courses;
}

// The period's summary over the courses that count and have an average.
Json periodInfo(const Json &semester, const Json &courses) {
    // Only counting courses with an average enter; each adds its average and plus points scaled by
    // the course weight, so a weight-2 course counts twice. Plus points are summed, not averaged.
    // With no such course the average is 0, which reads as not enough.
    double weighted = 0.0;
    double weights = 0.0;
    double plusPoints = 0.0;
    int counter = 0;
    for (const Json &course : courses) {
        const Json &info = course.at("info");
        if (!course.at("courseCounts").get<bool>() || info.at("average").is_null())
            continue;
        const double weight = info.at("weight").get<double>();
        weighted += info.at("average").get<double>() * weight;
        weights += weight;
        plusPoints += info.at("plusPoints").get<double>() * weight;
        ++counter;
    }
    const double average = weights > 0.0 ? round2(weighted / weights) : 0.0;
    // A semester joined into a full year reports the full year's name.
    const Json &fullYear = semester.at("fullYear");
    return Json{{"periodName", fullYear.is_null() ? semester.at("name") : fullYear.at("name")},
                {"periodId", semester.at("periodId")},
                {"average", average},
                {"averageCounter", counter},
                {"plusPoints", plusPoints},
                {"isAverageEnough", presence(average >= 4.0)},
                {"isPlusPointsPositive", presence(plusPoints >= 0.0)}};
}

} // namespace

Json gradesAnswer(const Json &semesters) {
    // Answers from the first semester marked current; without one, empty data and a null info.
    for (const Json &semester : semesters) {
        if (!semester.at("isCurrent").get<bool>())
            continue;
        const Json courses = courseList(semester);
        return Json{{"data", courses}, {"info", periodInfo(semester, courses)}};
    }
    return Json{{"data", Json::array()}, {"info", nullptr}};
}

Json semesterListAnswer(const Json &semesters) {
    Json list = Json::array();
    for (const Json &semester : semesters) {
        const Json courses = courseList(semester);
        Json info = periodInfo(semester, courses);
        if (semester.at("isCurrent").get<bool>())
            info["isCurrent"] = true;
        const Json &fullYear = semester.at("fullYear");
        info["isFullYear"] = !fullYear.is_null();
        if (!fullYear.is_null()) {
            info["semester1Name"] = semester.at("name");
            info["semester2Name"] = fullYear.at("partner");
        }
        Json partners = Json::array();
        for (const Json &other : semesters)
            if (other.at("name") != semester.at("name"))
                partners.push_back(other.at("name"));
        list.push_back(Json{{"info", info}, {"data", courses}, {"semesterList", partners}});
    }
    return Json{{"semesters", list}};
}

// Matches a semester by its own name or by the name of the full year it belongs to; the first
// match wins.
Json *findSemester(Json &semesters, const std::string &name) {
    for (Json &semester : semesters) {
        const Json &fullYear = semester.at("fullYear");
        if (semester.at("name") == name || (!fullYear.is_null() && fullYear.at("name") == name))
            return &semester;
    }
    return nullptr;
}

Json *findCourse(Json &semesters, qint64 courseId) {
    for (Json &semester : semesters)
        for (Json &course : semester.at("courses"))
            if (course.at("courseId") == courseId)
                return &course;
    return nullptr;
}

// Returns the course and the exam's position in its grades, so the caller can edit or erase it in
// place.
std::optional<ExamPlace> findExam(Json &semesters, qint64 examId) {
    for (Json &semester : semesters)
        for (Json &course : semester.at("courses")) {
            Json &grades = course.at("grades");
            for (std::size_t i = 0; i < grades.size(); ++i)
                if (grades.at(i).at("id") == examId)
                    return ExamPlace{&course, i};
        }
    return std::nullopt;
}

Json mismatches(const Json &first, const Json &second) {
    auto pairObject = [](const Json &course) {
        return Json{{"courseId", course.at("courseId")},
                    {"name", course.at("courseName")},
                    {"weight", course.at("weight")},
                    {"courseCounts", course.at("courseCounts")}};
    };
    Json pairs = Json::array();
    // Compares every course of the first semester with every course of the second by name; equal
    // names with another weight or counting flag form a pair.
    for (const Json &a : first.at("courses"))
        for (const Json &b : second.at("courses"))
            if (a.at("courseName") == b.at("courseName") &&
                (a.at("weight") != b.at("weight") || a.at("courseCounts") != b.at("courseCounts")))
                pairs.push_back(Json::array({pairObject(a), pairObject(b)}));
    return pairs;
}

bool settles(const Json &mismatchList, const Json &courseWeights) {
    for (const Json &pair : mismatchList) {
        // The first id is compared as a decimal string and the second as a number, so a settled
        // entry must give course1 as text, course2 as a number, and carry combinedWeight. An empty
        // mismatch list is settled by any weights.
        const std::string first = std::to_string(pair.at(0).at("courseId").get<qint64>());
        const qint64 second = pair.at(1).at("courseId").get<qint64>();
        bool found = false;
        for (const Json &settled : courseWeights)
            found =
                found || (settled.is_object() && settled.value("course1", Json()) == first &&
                          settled.value("course2", Json()) == second && settled.contains("combinedWeight"));
        if (!found)
            return false;
    }
    return true;
}
