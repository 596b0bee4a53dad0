#include "parent_account_record.h"

#include "vantor/custom_functions/share_texts.h"
#include "vantor/json/json_field.h"

#include <string>

namespace {

Json valueAt(const Json &record, std::string_view key) {
    return getJsonField(record, "$." + std::string(key));
}

} // namespace

QString parentAccountText(const Json &record, std::string_view key) {
    return jsonTextForm(valueAt(record, key));
}

std::optional<bool> parentAccountFlag(const Json &record, std::string_view key) {
    const Json value = valueAt(record, key);
    if (!value.is_boolean())
        return std::nullopt;
    return value.get<bool>();
}

bool hasParentCode(const Json &record) {
    return !valueAt(record, "code").is_null();
}

std::optional<QString> parentShareText(const Json &record) {
    const Json code = valueAt(record, "code");
    if (!code.is_number_integer())
        return std::nullopt;
    return createShareText(code.get<qint64>(), parentAccountText(record, "email"),
                           parentAccountText(record, "school"));
}
