#pragma once

#include "vantor/json/json_value.h"

#include <QDate>

// The cafeteria's meals of a day (empty on Wednesdays: no lunch is served then).
Json mealsFor(QDate day);
// The weekly menu answer for the week starting on monday.
Json weeklyMenu(QDate monday);
// The lunch entry a timetable's lunch break carries.
Json lunchMenu(QDate day);
