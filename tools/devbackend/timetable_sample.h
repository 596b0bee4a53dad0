#pragma once

#include "vantor/json/json_value.h"

#include <QDateTime>

// The timetable answer for the school week starting on monday: flat day lists ("data"), the week
// table's rows ("dataLandscape") and "info" with the day labels and the day tab to show.
Json timetableAnswer(QDate monday, const QDateTime &now);
