/*
 * Reads values out of server data with cached lenient JSONPath queries: selectJsonNodes gives
 * pointers to the matching nodes, getJsonField copies them into one result, and castToType checks
 * or converts a read value to a wanted kind.
 */
#include "vantor/json/json_field.h"

#include "vantor/json/jsonpath/jsonpath_cache.h"

#include <QDebug>

#include <cmath>

std::vector<const Json *> selectJsonNodes(const Json &value, std::string_view path) {
    const JsonPathCompileResult &compiled = cachedJsonPath(path);
    if (!compiled.path) {
        qWarning().noquote() << "getJsonField: not a JSONPath:" << QString::fromUtf8(path.data(), path.size())
                             << "-" << QString::fromStdString(compiled.error.message) << "at"
                             << compiled.error.position;
        return {};
    }
    return compiled.path->select(value);
}

Json getJsonField(const Json &value, std::string_view path, bool isForList) {
    const std::vector<const Json *> nodes = selectJsonNodes(value, path);
    if (nodes.empty())
        return nullptr;
    if (nodes.size() == 1) {
        const Json &node = *nodes.front();
        // With isForList, a single 5 becomes [5], while a single [1,2] is returned as is.
        if (isForList && !node.is_array())
            return Json::array({node});
        return node;
    }
    Json list = Json::array();
    for (const Json *node : nodes)
        list.push_back(*node);
    return list;
}

namespace {

bool isKind(JsonKind kind, const Json &value) {
    switch (kind) {
    // is_number_integer also covers unsigned values, and DecimalNumber below takes whole numbers
    // as well.
    case JsonKind::WholeNumber:
        return value.is_number_integer();
    case JsonKind::DecimalNumber:
        return value.is_number();
    case JsonKind::Text:
        return value.is_string();
    case JsonKind::Flag:
        return value.is_boolean();
    case JsonKind::List:
        return value.is_array();
    case JsonKind::Object:
        return value.is_object();
    }
    return false;
}

} // namespace

CastResult castToType(JsonKind kind, const Json &value) {
    // A null or absent read is none, not a failure.
    if (value.is_null())
        return {};
    // Whole numbers become doubles, so 4 reads as 4.0.
    if (kind == JsonKind::DecimalNumber && value.is_number())
        return {value.get<double>()};
    // 4.0 becomes 4; 4.5 and 1e19 fail.
    if (kind == JsonKind::WholeNumber && value.is_number_float()) {
        const double number = value.get<double>();
        // Only whole values an int64 holds exactly; 2^63 itself is already out of range.
        if (std::trunc(number) == number && std::abs(number) < 9223372036854775808.0)
            return {std::int64_t(number)};
        return {nullptr, true};
    }
    // Anything else passes unchanged when it is of the wanted kind; a text read as a number fails.
    if (isKind(kind, value))
        return {value};
    return {nullptr, true};
}
