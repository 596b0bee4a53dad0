#pragma once

#include "app_context.h"
#include "vantor/json/json_value.h"

#include <QColor>
#include <QString>

#include <optional>

// What one course row shows of a course record.
struct CourseRowLook {
    QString name;
    QString averageCounter;
    QString weight;
    QString plusPoints;
    QRgb plusPointsBox = 0;
    QRgb plusPointsColor = 0;
    QString average;
    QRgb background = 0;
    // The course has no average ("isNoCourseAvg" true): hidden while such courses are hidden.
    bool withoutAverage = false;
    bool operator==(const CourseRowLook &) const = default;
};

CourseRowLook courseRowLook(const Json &course);

// Where a row leads: the exam list of its course. A value of none is left out of the query.
struct CourseRowTarget {
    std::optional<qint64> periodId;
    std::optional<bool> isSemester;
};

// Logs the row's tap and pushes "Exams2" with the course as JSON text, "periodId" and
// "isSemester".
void pushCourseExams(const AppContext &context, const Json &course, const CourseRowTarget &target);
