#pragma once

#include "vantor/json/json_value.h"

#include <QColor>
#include <QString>

#include <initializer_list>
#include <optional>

// How the grades pages, the course rows and the exam pages read a course record or a period
// summary. A key holding null counts as absent throughout.
namespace GradeColor {
constexpr QRgb primary = 0xFFCE035F;             // a presence flag not set
constexpr QRgb tertiary = 0xFF02FFF4;            // a presence flag set
constexpr QRgb accent1 = 0x4CCE035F;             // box behind a figure whose flag is not set
constexpr QRgb accent3 = 0x4C02FFF4;             // box behind a figure whose flag is set
constexpr QRgb alternate = 0xFF262D34;           // a course that counts
constexpr QRgb secondaryBackground = 0xFF1A1F24; // a course that does not count
constexpr QRgb secondaryText = 0xFF95A1AC;
} // namespace GradeColor

// The value under the keys, one level each; none when a level is missing, not an object, or the
// value is null.
const Json *recordValue(const Json &record, std::initializer_list<const char *> keys);

// A presence flag ("isAverageEnough", "isPlusPointsPositive"): set when its key holds any value
// but null, false and blank texts included.
bool presenceFlag(const Json &record, std::initializer_list<const char *> keys);

// True only for a JSON true.
bool recordFlag(const Json &record, std::initializer_list<const char *> keys);

// The text form of a figure: "5", "5.0", a text as it is; "null" when nothing is there.
QString figureText(const Json &record, std::initializer_list<const char *> keys);

// A course's "info" "average" as shown: its text form, "--" while it has none.
QString averageText(const Json &course);

// A whole number; none for anything else (2.0 included).
std::optional<qint64> wholeNumberAt(const Json &record, std::initializer_list<const char *> keys);

// The colour of a figure by its presence flag: cyan when set, magenta when not.
QRgb presenceColor(bool set);

// A value read as a course list: itself when it is a list, else the empty list.
const Json &courseListOf(const Json &value);
