#pragma once

#include "vantor/json/jsonpath/jsonpath_ast.h"

#include <string_view>
#include <vector>

// The function extensions a filter may call and their declared types, which decide at parse time
// where a call may stand.

enum class JsonPathType { Value, Logical, Nodes };

struct JsonPathFunctionSignature {
    JsonPathFunction function;
    std::string_view name;
    JsonPathType result;
    std::vector<JsonPathType> parameters;
};

// None for a name that is not a known function.
const JsonPathFunctionSignature *findJsonPathFunction(std::string_view name);
const JsonPathFunctionSignature &jsonPathFunctionSignature(JsonPathFunction function);
