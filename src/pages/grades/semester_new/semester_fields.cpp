/*
 * Reads a JSON path through getJsonField, turning a null or missing value into the text null or a
 * false flag.
 */
#include "semester_fields.h"

#include "vantor/json/json_field.h"

using namespace Qt::StringLiterals;

QString figureText(const Json &record, std::string_view path) {
    const Json value = getJsonField(record, path);
    return value.is_null() ? u"null"_s : jsonTextForm(value);
}

bool presenceFlag(const Json &record, std::string_view path) {
    return !getJsonField(record, path).is_null();
}
