#pragma once

#include "vantor/json/json_value.h"

#include <QDateTime>

#include <functional>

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

// A list's length (an object's number of entries); 0 for anything else.
qint64 getListLength(const Json &value);

// Whether the value's text form contains "07:50".
bool isTimeEarly(const Json &value);
