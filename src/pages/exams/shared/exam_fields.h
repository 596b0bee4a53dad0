#pragma once

#include <QRegularExpression>
#include <QString>

// What the grade, weight and calculator fields hold: ASCII digits with at most one decimal
// point, each part optional (".5", "5." and the empty text included).
const QRegularExpression &numberFieldPattern();
bool numberFieldAccepts(const QString &text);

// The exam name field refuses input beyond this many characters (UTF-16 units, as the field
// counts them).
inline constexpr int examTitleMaxLength = 80;
