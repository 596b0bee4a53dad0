#pragma once

#include "vantor/json/json_value.h"

#include <QColor>
#include <QString>

#include <optional>
#include <string_view>

// Reading rules for course and exam records as the backend delivers them.

// A flag counts as set when present with any value but null (false and a blank text included).
bool isPresentFlag(const Json &record, std::string_view path);
// A course figure: its text form, or "--" when absent, null or an empty text.
QString courseFigureText(const Json &record, std::string_view path);
// An exam field: its text form, "null" when absent or null.
QString examFieldText(const Json &record, std::string_view path);
// Struck out exactly when "isGradeStroked" is the flag true.
bool isExamStroked(const Json &exam);
// The exam's "id" when it is a whole number.
std::optional<qint64> examId(const Json &exam);
// Cyan for a set status flag, magenta otherwise.
QColor statusColor(bool set);
