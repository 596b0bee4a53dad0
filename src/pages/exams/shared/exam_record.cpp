/*
 * Stateless readers that pull one field of a course or exam record by JSON path through
 * getJsonField and turn it into a text, flag, id or colour. An absent or null value maps to a
 * fixed fallback.
 */
#include "exam_record.h"

#include "vantor/json/json_field.h"

using namespace Qt::StringLiterals;

bool isPresentFlag(const Json &record, std::string_view path) {
    return !getJsonField(record, path).is_null();
}

QString courseFigureText(const Json &record, std::string_view path) {
    const Json value = getJsonField(record, path);
    if (value.is_null() || (value.is_string() && value.get_ref<const std::string &>().empty()))
        return u"--"_s;
    return jsonTextForm(value);
}

QString examFieldText(const Json &record, std::string_view path) {
    return jsonTextForm(getJsonField(record, path));
}

bool isExamStroked(const Json &exam) {
    const Json stroked = getJsonField(exam, "$.isGradeStroked");
    // Only a JSON boolean counts, so the text "true" or the number 1 reads as not stroked.
    return stroked.is_boolean() && stroked.get<bool>();
}

std::optional<qint64> examId(const Json &exam) {
    const Json id = getJsonField(exam, "$.id");
    if (id.is_number_integer())
        return id.get<qint64>();
    return std::nullopt;
}

QColor statusColor(bool set) {
    return QColor::fromRgba(set ? 0xFF02FFF4 : 0xFFCE035F);
}
