#pragma once

#include "vantor/json/json_value.h"

#include <optional>

// Turns the stored semesters (see SchoolState) into the answers the grade pages read, and finds
// courses and exams for the writes.

// "/api/grades": the current semester's courses and summary.
Json gradesAnswer(const Json &semesters);
// "/api/grades/semester": every semester with its summary, courses and pairing partners.
Json semesterListAnswer(const Json &semesters);

Json *findSemester(Json &semesters, const std::string &name);
Json *findCourse(Json &semesters, qint64 courseId);

struct ExamPlace {
    Json *course;
    std::size_t index;
};
std::optional<ExamPlace> findExam(Json &semesters, qint64 examId);

// Course pairs of two semesters that cannot be added up as they are: the same course with another
// weight or counting. Each pair is [first semester's course, second semester's course].
Json mismatches(const Json &first, const Json &second);
// Whether the settled pairs cover every mismatching pair.
bool settles(const Json &mismatchList, const Json &courseWeights);
