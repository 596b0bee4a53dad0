/*
 * Turns typed route parameters into the texts that stand in paths and queries, and back.
 * serializeParam asks textForm for the text of the given kind, which must match the alternative
 * the variant holds. deserializeParam has valueOf parse the text by kind, reusing the readers from
 * param_text_forms and css_color. Both log failures; the document kinds never convert.
 */
#include "vantor/nav/serialize_param.h"

#include "vantor/nav/css_color.h"
#include "vantor/nav/param_text_forms.h"
#include "vantor/number_text.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> textForm(const ParamValue &value, ParamType kind) {
    switch (kind) {
    case ParamType::Int:
        // For Int the variant must hold qint64, not another number alternative; a mismatch gives
        // none and serializeParam logs it.
        if (const auto *number = std::get_if<qint64>(&value))
            return QString::number(*number);
        break;
    case ParamType::Double:
        if (const auto *number = std::get_if<double>(&value))
            return decimalText(*number);
        break;
    case ParamType::String:
        if (const auto *text = std::get_if<QString>(&value))
            return *text;
        break;
    case ParamType::Bool:
        if (const auto *flag = std::get_if<bool>(&value))
            return *flag ? u"true"_s : u"false"_s;
        break;
    case ParamType::DateTime:
        // An invalid date-time has no millisecond form, so it counts as a mismatch.
        if (const auto *dateTime = std::get_if<QDateTime>(&value); dateTime && dateTime->isValid())
            return QString::number(dateTime->toMSecsSinceEpoch());
        break;
    case ParamType::DateTimeRange:
        if (const auto *range = std::get_if<DateTimeRange>(&value);
            range && range->start.isValid() && range->end.isValid())
            return dateTimeRangeText(*range);
        break;
    case ParamType::LatLng:
        if (const auto *point = std::get_if<LatLng>(&value))
            return point->textForm();
        break;
    case ParamType::Color:
        if (const auto *color = std::get_if<QColor>(&value); color && color->isValid())
            return cssColorText(*color);
        break;
    case ParamType::VTPlace:
        if (const auto *place = std::get_if<VTPlace>(&value))
            return placeText(*place);
        break;
    case ParamType::VTUploadedFile:
        if (const auto *file = std::get_if<VTUploadedFile>(&value))
            return file->serialize();
        break;
    case ParamType::JSON:
        if (const auto *json = std::get_if<Json>(&value))
            return writeJsonText(*json);
        break;
    case ParamType::Document:
    case ParamType::DocumentReference:
    case ParamType::DataStruct:
        // No cloud document or struct value travels as a route parameter here.
        break;
    }
    return std::nullopt;
}

std::optional<ParamValue> valueOf(const QString &text, ParamType kind, QString *error) {
    switch (kind) {
    case ParamType::Int:
        if (const auto number = readWholeNumber(text))
            return *number;
        // A text that is not a whole number gives none with no reason, so nothing is logged.
        return std::nullopt;
    case ParamType::Double:
        if (const auto number = readDecimal(text))
            return *number;
        return std::nullopt;
    case ParamType::String:
        return text;
    case ParamType::Bool:
        // Never fails: any text but exactly 'true', such as 'TRUE' or '1', reads as false.
        return text == u"true"_s;
    case ParamType::DateTime:
        // A text that is not a number gives none quietly; an out-of-range number sets error.
        if (const auto ms = readWholeNumber(text))
            if (const auto dateTime = dateTimeFromEpochMilliseconds(*ms, error))
                return *dateTime;
        return std::nullopt;
    case ParamType::DateTimeRange:
        if (const auto range = dateTimeRangeFromText(text, error))
            return *range;
        return std::nullopt;
    case ParamType::LatLng:
        if (const auto point = latLngFromText(text, error))
            return *point;
        return std::nullopt;
    case ParamType::Color:
        if (const auto color = colorFromCssText(text, error))
            return *color;
        return std::nullopt;
    case ParamType::VTPlace:
        if (const auto place = placeFromText(text, error))
            return *place;
        return std::nullopt;
    case ParamType::VTUploadedFile:
        if (const auto file = VTUploadedFile::deserialize(text, error))
            return *file;
        return std::nullopt;
    case ParamType::JSON:
        if (auto json = parseJson(text.toUtf8()))
            return ParamValue(std::in_place_type<Json>, std::move(*json));
        *error = u"invalid JSON text"_s;
        return std::nullopt;
    case ParamType::Document:
    case ParamType::DocumentReference:
    case ParamType::DataStruct:
        // A route parameter never names a cloud document to read.
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> serializeParam(const std::optional<ParamValue> &value, ParamType kind) {
    // An absent value gives none without a log line.
    if (!value)
        return std::nullopt;
    // For example, qint64 42 with Int gives '42', which deserializeParam reads back as 42; the
    // same 42 asked as Double logs an error.
    std::optional<QString> text = textForm(*value, kind);
    if (!text)
        qDebug().noquote() << u"Error serializing parameter: value is not of "_s + paramTypeText(kind);
    return text;
}

std::optional<ParamValue> deserializeParam(const QString &text, ParamType kind) {
    QString error;
    std::optional<ParamValue> value = valueOf(text, kind, &error);
    // Only failures with a reason are logged; quiet mismatches such as 'abc' as Int are not.
    if (!value && !error.isEmpty())
        qDebug().noquote() << u"Error deserializing parameter: "_s + error;
    return value;
}
