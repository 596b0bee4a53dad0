/*
 * Writes and reads the text forms of the structured parameter kinds: millisecond date-times and
 * ranges, coordinate pairs, and places as JSON objects. Readers report through the optional error
 * pointer via fail(), which ignores null. A wrong overall shape returns none with nothing set,
 * while a bad part sets a reason.
 */
#include "vantor/nav/param_text_forms.h"

#include "vantor/json/json_value.h"
#include "vantor/number_text.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace {

// 100 000 000 days × 86 400 000 ms a day, either side of the epoch.
constexpr qint64 maxEpochMilliseconds = 8'640'000'000'000'000;

void fail(QString *error, const QString &reason) {
    if (error)
        *error = reason;
}

// One of the place's texts: "" when absent or null.
bool readPlaceText(const Json &object, const char *key, QString &out, QString *error) {
    const auto found = object.find(key);
    // An absent or null entry leaves out as it was, so the caller's default stays.
    if (found == object.end() || found->is_null())
        return true;
    if (!found->is_string()) {
        fail(error, u"\"%1\" is not a text"_s.arg(QLatin1StringView(key)));
        return false;
    }
    out = QString::fromStdString(found->get<std::string>());
    return true;
}

} // namespace

std::optional<QDateTime> dateTimeFromEpochMilliseconds(qint64 ms, QString *error) {
    if (ms < -maxEpochMilliseconds || ms > maxEpochMilliseconds) {
        fail(error, u"milliseconds outside the date-time range: "_s + QString::number(ms));
        return std::nullopt;
    }
    return QDateTime::fromMSecsSinceEpoch(ms);
}

QString dateTimeRangeText(const DateTimeRange &range) {
    // A range from the epoch to one day later is '0|86400000'.
    return QString::number(range.start.toMSecsSinceEpoch()) + u'|' +
           QString::number(range.end.toMSecsSinceEpoch());
}

std::optional<DateTimeRange> dateTimeRangeFromText(const QString &text, QString *error) {
    const QStringList parts = text.split(u'|');
    // '1|2|3', or a text without '|', is simply not a range: none, with error left empty.
    if (parts.size() != 2)
        return std::nullopt;
    DateTimeRange range;
    QDateTime *ends[2] = {&range.start, &range.end};
    for (int i = 0; i < 2; ++i) {
        const std::optional<qint64> ms = readWholeNumber(parts[i]);
        if (!ms) {
            fail(error, u"not a whole number of milliseconds: "_s + parts[i]);
            return std::nullopt;
        }
        // An out-of-range end fills error itself, so no second message is set.
        const std::optional<QDateTime> dateTime = dateTimeFromEpochMilliseconds(*ms, error);
        if (!dateTime)
            return std::nullopt;
        *ends[i] = *dateTime;
    }
    return range;
}

std::optional<LatLng> latLngFromText(const QString &text, QString *error) {
    const QStringList parts = text.split(u',');
    // There is no range check: '95,200' reads as latitude 95, longitude 200.
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<double> latitude = readDecimal(parts[0]);
    const std::optional<double> longitude = readDecimal(parts[1]);
    if (!latitude || !longitude) {
        fail(error, u"not a pair of numbers: "_s + text);
        return std::nullopt;
    }
    return LatLng{*latitude, *longitude};
}

QString placeText(const VTPlace &place) {
    // Every key is written, empty texts included, so placeFromText reads the object back with the
    // same fields.
    const Json object = {
        {"latLng", place.latLng.textForm().toStdString()},
        {"name", place.name.toStdString()},
        {"address", place.address.toStdString()},
        {"city", place.city.toStdString()},
        {"state", place.state.toStdString()},
        {"country", place.country.toStdString()},
        {"zipCode", place.zipCode.toStdString()},
    };
    return writeJsonText(object);
}

std::optional<VTPlace> placeFromText(const QString &text, QString *error) {
    const std::optional<Json> decoded = parseJson(text.toUtf8());
    if (!decoded || !decoded->is_object()) {
        fail(error, u"not a JSON object: "_s + text);
        return std::nullopt;
    }
    VTPlace place;
    QString pointText;
    // The point is first read as text, which rejects a non-text latLng before its numbers are
    // parsed.
    if (!readPlaceText(*decoded, "latLng", pointText, error))
        return std::nullopt;
    // Without a point the place lies at 0.0, 0.0.
    if (const auto point = decoded->find("latLng"); point != decoded->end() && !point->is_null()) {
        const std::optional<LatLng> latLng = latLngFromText(pointText, error);
        if (!latLng) {
            // Overwrites any reason the pair reader gave with one naming the key.
            fail(error, u"\"latLng\" is not a pair of numbers: "_s + pointText);
            return std::nullopt;
        }
        place.latLng = *latLng;
    }
    // Fields are read in order, and the first non-text one stops reading with its reason.
    if (!readPlaceText(*decoded, "name", place.name, error) ||
        !readPlaceText(*decoded, "address", place.address, error) ||
        !readPlaceText(*decoded, "city", place.city, error) ||
        !readPlaceText(*decoded, "state", place.state, error) ||
        !readPlaceText(*decoded, "country", place.country, error) ||
        !readPlaceText(*decoded, "zipCode", place.zipCode, error))
        return std::nullopt;
    return place;
}
