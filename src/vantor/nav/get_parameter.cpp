/*
 * Reads one named entry of a decoded JSON object as a typed route parameter. getParameter finds
 * the entry, and typedValue checks its JSON kind against the requested ParamType. It hands text
 * forms to the readers shared with route serialization. A failure with a reason is logged, while
 * absence, or null for most kinds, gives none quietly.
 */
#include "vantor/nav/get_parameter.h"

#include "vantor/nav/css_color.h"
#include "vantor/nav/param_text_forms.h"

#include <QDebug>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

QString textOf(const Json &value) {
    // Only called after the value is known to be a string.
    return QString::fromStdString(value.get<std::string>());
}

std::optional<qint64> wholeNumberOf(const Json &value) {
    // Signed integers pass as they are, and unsigned ones only up to the qint64 maximum; a float
    // such as 4.0 gives none.
    if (value.is_number_integer() && !value.is_number_unsigned())
        return value.get<std::int64_t>();
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<qint64>::max()))
        return qint64(value.get<std::uint64_t>());
    return std::nullopt;
}

// A value that must be a text, read by reader.
template <typename Reader>
std::optional<ParamValue> fromText(const Json &value, ParamType kind, QString *error, Reader reader) {
    if (!value.is_string()) {
        *error = u"expected a text for "_s + paramTypeText(kind);
        return std::nullopt;
    }
    // Readers may leave error empty when the text merely has another form; then a generic message
    // is set so the failure is still logged.
    if (auto typed = reader(textOf(value), error))
        return ParamValue(std::move(*typed));
    if (error->isEmpty())
        *error = u"cannot read "_s + paramTypeText(kind) + u" from "_s + textOf(value);
    return std::nullopt;
}

// The kinds a notification carries as plain JSON values.
std::optional<ParamValue> plainValue(const Json &value, ParamType kind) {
    switch (kind) {
    case ParamType::Int:
        if (const auto number = wholeNumberOf(value))
            return *number;
        break;
    case ParamType::Bool:
        if (value.is_boolean())
            return value.get<bool>();
        break;
    case ParamType::JSON:
        // Any JSON value is kept whole, but typedValue has already turned null away.
        return ParamValue(std::in_place_type<Json>, value);
    default:
        break;
    }
    return std::nullopt;
}

std::optional<ParamValue> typedValue(const Json &value, ParamType kind, QString *error) {
    switch (kind) {
    case ParamType::String:
        if (value.is_null())
            return std::nullopt;
        if (value.is_string())
            return textOf(value);
        break;
    case ParamType::Double:
        // Integers are accepted too and widened to double.
        if (value.is_number())
            return value.get<double>();
        break;
    case ParamType::DateTime:
        if (const auto ms = wholeNumberOf(value)) {
            if (auto dateTime = dateTimeFromEpochMilliseconds(*ms, error))
                return *dateTime;
            return std::nullopt;
        }
        break;
    case ParamType::DateTimeRange:
        // Null is not filtered here, so it falls into fromText and is reported as not a text.
        return fromText(value, kind, error, dateTimeRangeFromText);
    case ParamType::LatLng:
        if (value.is_null())
            return std::nullopt;
        return fromText(value, kind, error, latLngFromText);
    case ParamType::Color:
        return fromText(value, kind, error, colorFromCssText);
    case ParamType::VTPlace:
        return fromText(value, kind, error, placeFromText);
    case ParamType::VTUploadedFile:
        return fromText(value, kind, error, VTUploadedFile::deserialize);
    default:
        // Null means none without a reason, so nothing is logged.
        if (value.is_null())
            return std::nullopt;
        if (value.is_string()) {
            // Such a text would name a cloud document; parameters are values only.
            *error = u"a text is not a value of "_s + paramTypeText(kind);
            return std::nullopt;
        }
        if (auto plain = plainValue(value, kind))
            return plain;
        break;
    }
    *error = u"expected "_s + paramTypeText(kind) + u", got "_s + jsonTextForm(value);
    return std::nullopt;
}

} // namespace

std::optional<ParamValue> getParameter(const Json &data, const QString &name, ParamType kind) {
    if (!data.is_object())
        return std::nullopt;
    const auto found = data.find(name.toStdString());
    if (found == data.end())
        return std::nullopt;
    QString error;
    std::optional<ParamValue> value = typedValue(*found, kind, &error);
    if (!value && !error.isEmpty())
        qDebug().noquote() << u"Error parsing parameter \"%1\": %2"_s.arg(name, error);
    return value;
}
