#pragma once

#include "vantor/json/json_value.h"

#include <QStringList>

#include <optional>

class VTAppState;

// The week of a timetable answer and the day it opens on.
struct TimetableWeek {
    Json timetable; // grouped into time slots
    int activeIndex = 0;
};

// "$.data", a map of day lists (other keys beside the weekdays are allowed), grouped; and
// "$.info.activeIndex", a whole number (2.0 reads as 2). None when either does not fit.
std::optional<TimetableWeek> readTimetableWeek(const Json &body);

// The parts of a timetable answer the home page stores, read and checked before anything is
// stored: a body that lacks one of them, or holds another kind there, gives none.
struct TimetableAnswer {
    TimetableWeek week;
    QStringList dayDates;
    Json landscape; // list of rows
};

std::optional<TimetableAnswer> readTimetableAnswer(const std::optional<Json> &body);

// Stores the week in the order the views expect, then tells the store's listeners once.
void storeTimetableAnswer(VTAppState &state, TimetableAnswer answer);

// The day tab to show for a stored or answered index: 0 (Monday) to 4 (Friday).
int dayTabIndex(int index);
