#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The decimal number a text holds ("4.5", ".5", "5.", "1e3", "NaN", "Infinity"; blanks around it
// are allowed), or none. Never reads a decimal comma: "4,5" is not a number.
std::optional<double> readDecimal(QStringView text);

// The whole number a text holds in decimal ("12", "-3", "+7"; blanks around it are allowed), or
// none ("1.5", "", "0x1F").
std::optional<qint64> readWholeNumber(QStringView text);
