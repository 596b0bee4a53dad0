#pragma once

#include "vantor/json/json_value.h"

#include <QDateTime>
#include <QList>

#include <functional>
#include <optional>

using NowProvider = std::function<QDateTime()>;

// Groups each weekday's lessons into time slots: a lesson whose "isSameTimeAsAbove" is true joins
// the slot before it. Only "Monday" to "Friday" are kept; an absent or null day is left out. An
// item that already is a slot stays one.
Json modifyTimetable(Json timetable);

// Whether a timetable is already grouped into slots: the first item of a non-empty day is a
// list. Empty days say nothing, so an empty Monday does not make a grouped week look flat.
bool isTimetableGrouped(const Json &timetable);

// Whether a value can be stored as a week: an object whose weekdays, where present, hold lists
// (or null). Other keys say nothing about the week and are allowed.
bool isTimetableWeek(const Json &timetable);

// The timetable in its stored, grouped form: unchanged when it is grouped, else grouped.
Json groupTimetableIfFlat(Json timetable);

// Writes "lessonDatetimeStart", "lessonDatetimeEnd" and "isCurrentLesson" into every lesson of a
// grouped or flat timetable: the lesson that runs now is current, and during a break the lesson
// after it. Gives back the same timetable.
Json &setCurrentLesson(Json &timetable, const NowProvider &now);

// The times the marking reads off one lesson, with the end of the lesson before it on its day.
struct LessonSpan {
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
    std::optional<QDateTime> previousEnd;
};

// Whether the marking makes a lesson with these times current at now.
bool isCurrentAt(const LessonSpan &span, const QDateTime &now);

// A lesson as the marking sees it, and its stored mark: none when it was never marked.
struct MarkedLesson {
    LessonSpan span;
    std::optional<bool> current;
};

// Every lesson of a timetable in marking order.
QList<MarkedLesson> markedLessons(const Json &timetable);

// Whether marking at now would change any lesson, so that a tick with nothing to change can
// leave the stored week alone.
bool markingChanges(const QList<MarkedLesson> &lessons, const QDateTime &now);

// A list's length (an object's number of entries); 0 for anything else.
qint64 getListLength(const Json &value);

// Whether the value's text form contains "07:50".
bool isTimeEarly(const Json &value);
