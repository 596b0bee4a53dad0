#pragma once

#include "vantor/json/json_value.h"

#include <QList>
#include <QString>

#include <optional>

// The grade the next exam needs so that the weighted average reaches the desired one, with two
// decimals; "--" when a text is not a number, the weight is 0 or the result is not finite.
QString gradeCalulator(const QString &desiredAverage, const QString &nextWeight, double average,
                       double weightAverage, double averageCounter);

// Sorts a course list in place and gives it back; equal keys keep their order. By average the
// flag true means lowest first (a course without a readable average counts as -5.0); by
// "courseName" (UTF-16 code units) the flag true means Z to A.
Json &sortListByStringOrNumber(Json &courses, bool direction, bool byAverage);

// How many courses hold a number under "info" "average".
qint64 countIntegerAverages(const Json &courses);

// The first semester whose "info" "isCurrent" is the flag true.
std::optional<Json> returnCurrentSemester(const Json &semesters);

// The pairing record of two courses that count as one full-year course.
Json createFullYearDict(const Json &firstCourse, const Json &courseCounts, const QString &weight,
                        const Json &secondCourse);

// Whether the two courses' "weight" values are equal, and whether their "courseCounts" are.
QList<bool> findDifferentFields(const Json &firstCourse, const Json &secondCourse);
