#pragma once

#include "home_page/day_slots_model.h"
#include "vantor/json/json_value.h"

#include <QObject>
#include <QVariantList>

#include <array>

// The five weekday keys of a stored timetable, Monday first.
extern const std::array<const char *, 5> weekdayKeys;

// What one day tab lists: one row per time slot that holds an entry.
QList<SlotRow> portraitDayList(const Json &timetable, int day);

// The items of the week table, one per row: {"cells": five cell looks, Monday to Friday, a place
// without an entry being a hidden cell; "page": the object the cells report their taps to}.
QVariantList landscapeTableItems(const Json &rows, QObject *page);

// The entry a card of the day tabs shows: slot of the day, which 0 or 1 of a two-entry slot.
const Json *portraitLesson(const Json &timetable, int day, int slot, int which);
// The entry of a week-table cell.
const Json *landscapeLesson(const Json &rows, qsizetype row, int column);
