#include "vantor/json/jsonpath/jsonpath_compare.h"

namespace {

bool isInteger(const Json &value) {
    return value.is_number_integer();
}

// Whole numbers compare exactly; any decimal makes it a comparison of doubles.
int compareNumbers(const Json &left, const Json &right) {
    if (isInteger(left) && isInteger(right)) {
        const auto wide = [](const Json &v) -> __int128 {
            return v.is_number_unsigned() ? __int128(v.get<std::uint64_t>())
                                          : __int128(v.get<std::int64_t>());
        };
        const __int128 a = wide(left);
        const __int128 b = wide(right);
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    const double a = left.get<double>();
    const double b = right.get<double>();
    return a < b ? -1 : (a > b ? 1 : 0);
}

bool less(const Json &left, const Json &right) {
    if (left.is_number() && right.is_number())
        return compareNumbers(left, right) < 0;
    // Byte order of UTF-8 is the order of code points.
    if (left.is_string() && right.is_string())
        return left.get_ref<const std::string &>() < right.get_ref<const std::string &>();
    return false;
}

bool equal(const Json *left, const Json *right) {
    if (!left || !right)
        return !left && !right;
    return jsonValuesEqual(*left, *right);
}

} // namespace

bool jsonValuesEqual(const Json &left, const Json &right) {
    if (left.is_number() && right.is_number())
        return compareNumbers(left, right) == 0;
    if (left.type() != right.type())
        return false;
    switch (left.type()) {
    case Json::value_t::array:
        if (left.size() != right.size())
            return false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            if (!jsonValuesEqual(left[i], right[i]))
                return false;
        }
        return true;
    case Json::value_t::object:
        if (left.size() != right.size())
            return false;
        for (auto it = left.begin(); it != left.end(); ++it) {
            const auto other = right.find(it.key());
            if (other == right.end() || !jsonValuesEqual(it.value(), other.value()))
                return false;
        }
        return true;
    default:
        return left == right;
    }
}

bool compareJsonPathValues(JsonPathCompareOp op, const Json *left, const Json *right) {
    switch (op) {
    case JsonPathCompareOp::Equal:
        return equal(left, right);
    case JsonPathCompareOp::NotEqual:
        return !equal(left, right);
    case JsonPathCompareOp::Less:
        return left && right && less(*left, *right);
    case JsonPathCompareOp::LessEqual:
        return (left && right && less(*left, *right)) || equal(left, right);
    case JsonPathCompareOp::Greater:
        return left && right && less(*right, *left);
    case JsonPathCompareOp::GreaterEqual:
        return (left && right && less(*right, *left)) || equal(left, right);
    }
    return false;
}
