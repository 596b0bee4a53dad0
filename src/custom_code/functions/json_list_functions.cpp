/*
 * Small conversions between JSON values and plain types that fall back to an empty list or 0.0
 * instead of failing.
 */
#include "custom_code/functions/json_list_functions.h"

#include "vantor/number_text.h"

Json jsonListToJson(const Json &list) {
    return list.is_array() ? list : Json::array();
}

double jsonToDouble(const Json &value) {
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return readDecimal(QString::fromStdString(value.get<std::string>())).value_or(0.0);
    return 0.0;
}

bool showSearchResult(const QString &search, const QString &text) {
    // Both sides are lower-cased with QString::toLower before the substring test.
    return text.toLower().contains(search.toLower());
}
