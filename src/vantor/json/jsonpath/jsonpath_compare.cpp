/*
 * Implements JSONPath filter comparisons, where a null pointer stands for an absent value:
 * equality is deep and treats 1 and 1.0 as equal, ordering exists only between two numbers or two
 * texts, and every other pair is neither less nor greater.
 */
#include "vantor/json/jsonpath/jsonpath_compare.h"

namespace {

template <typename T> int threeWay(T a, T b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// A whole number that may be stored signed or unsigned, compared exactly.
int compareIntegers(const Json &left, const Json &right) {
    const bool leftUnsigned = left.is_number_unsigned();
    const bool rightUnsigned = right.is_number_unsigned();
    if (!leftUnsigned && !rightUnsigned)
        return threeWay(left.get<std::int64_t>(), right.get<std::int64_t>());
    if (leftUnsigned && rightUnsigned)
        return threeWay(left.get<std::uint64_t>(), right.get<std::uint64_t>());
    // Mixed signedness: a negative signed value is below any unsigned one, as -1 against
    // 18446744073709551615; otherwise both fit uint64, so 5 against unsigned 10 compares as 5 <
    // 10.
    if (!leftUnsigned && left.get<std::int64_t>() < 0)
        return -1;
    if (!rightUnsigned && right.get<std::int64_t>() < 0)
        return 1;
    return threeWay(left.get<std::uint64_t>(), right.get<std::uint64_t>());
}

// Whole numbers compare exactly; any decimal makes it a comparison of doubles.
int compareNumbers(const Json &left, const Json &right) {
    if (left.is_number_integer() && right.is_number_integer())
        return compareIntegers(left, right);
    return threeWay(left.get<double>(), right.get<double>());
}

bool less(const Json &left, const Json &right) {
    if (left.is_number() && right.is_number())
        return compareNumbers(left, right) < 0;
    // Byte order of UTF-8 is the order of code points.
    if (left.is_string() && right.is_string())
        return left.get_ref<const std::string &>() < right.get_ref<const std::string &>();
    // Mixed or other types are unordered, so "a" < 1 and 1 < "a" are both false.
    return false;
}

bool equal(const Json *left, const Json *right) {
    if (!left || !right)
        return !left && !right;
    return jsonValuesEqual(*left, *right);
}

} // namespace

bool jsonValuesEqual(const Json &left, const Json &right) {
    // Numbers are checked before the type test because integer, unsigned and decimal numbers are
    // distinct types in the library.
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
        // Equal sizes plus every key found equal means key order does not matter: {"a":1,"b":2}
        // equals {"b":2,"a":1}.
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
        // Two absent values are equal, so absent <= absent is true while absent < absent is false.
        return (left && right && less(*left, *right)) || equal(left, right);
    case JsonPathCompareOp::Greater:
        return left && right && less(*right, *left);
    case JsonPathCompareOp::GreaterEqual:
        return (left && right && less(*right, *left)) || equal(left, right);
    }
    return false;
}
