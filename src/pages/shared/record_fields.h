#pragma once

#include "vantor/json/json_value.h"

#include <QColor>
#include <QString>

#include <initializer_list>
#include <optional>

// How the pages read backend records (courses, period summaries, exams). A key holding null
// counts as absent throughout.

// The value under the keys, one level each; none when a level is missing, not an object, or the
// value is null.
const Json *recordValue(const Json &record, std::initializer_list<const char *> keys);

// A presence flag ("isAverageEnough", "isPlusPointsPositive", "notes"): set when its key holds
// any value but null, false and blank texts included.
bool presenceFlag(const Json &record, std::initializer_list<const char *> keys);

// True only for a JSON true.
bool recordFlag(const Json &record, std::initializer_list<const char *> keys);

// The text form of a figure: "5", "5.0", a text as it is; "null" when nothing is there.
QString figureText(const Json &record, std::initializer_list<const char *> keys);

// The text form of a figure; "--" when nothing is there.
QString figureTextOrDashes(const Json &record, std::initializer_list<const char *> keys);

// The text form of a figure; "--" when nothing is there or it is an empty text.
QString filledFigureTextOrDashes(const Json &record, std::initializer_list<const char *> keys);

// A whole number; none for anything else (2.0 included).
std::optional<qint64> wholeNumberAt(const Json &record, std::initializer_list<const char *> keys);

// The colour of a figure by its presence flag: cyan when set, magenta when not.
QRgb presenceColor(bool set);

// A value read as a list: itself when it is a list, else the empty list.
const Json &listOrEmpty(const Json &value);
