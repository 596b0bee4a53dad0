/*
 * Reads decimal and whole numbers from text, trimming blanks first and giving none when Qt's
 * reader rejects the text.
 */
#include "vantor/number_text.h"

#include <QString>

#include <limits>

using namespace Qt::StringLiterals;

std::optional<double> readDecimal(QStringView text) {
    const QStringView trimmed = text.trimmed();
    // The decimal text form writes infinities this way; Qt's reader only knows "inf".
    if (trimmed == u"Infinity"_s)
        return std::numeric_limits<double>::infinity();
    if (trimmed == u"-Infinity"_s)
        return -std::numeric_limits<double>::infinity();
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<qint64> readWholeNumber(QStringView text) {
    bool ok = false;
    // Base 10 is fixed, so "0x1F" fails rather than reading as hexadecimal.
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}
