/*
 * Holds the fixed table of filter functions, with each function's name, its result type and its
 * parameter types, and looks entries up by name or by enum value. The table is a function-local
 * static, built on first use and kept for the rest of the program, so the returned pointers and
 * references never dangle.
 */
#include "vantor/json/jsonpath/jsonpath_functions.h"

namespace {

const std::vector<JsonPathFunctionSignature> &signatures() {
    using T = JsonPathType;
    static const std::vector<JsonPathFunctionSignature> table = {
        {JsonPathFunction::Length, "length", T::Value, {T::Value}},
        {JsonPathFunction::Count, "count", T::Value, {T::Nodes}},
        {JsonPathFunction::Match, "match", T::Logical, {T::Value, T::Value}},
        {JsonPathFunction::Search, "search", T::Logical, {T::Value, T::Value}},
        {JsonPathFunction::Value, "value", T::Value, {T::Nodes}},
    };
    return table;
}

} // namespace

const JsonPathFunctionSignature *findJsonPathFunction(std::string_view name) {
    // Linear search with an exact, case-sensitive match, so "Length" is not found.
    for (const JsonPathFunctionSignature &signature : signatures()) {
        if (signature.name == name)
            return &signature;
    }
    return nullptr;
}

const JsonPathFunctionSignature &jsonPathFunctionSignature(JsonPathFunction function) {
    // The table lists the functions in the enum's order.
    return signatures()[std::size_t(function)];
}
