#pragma once

#include "vantor/json/jsonpath/jsonpath_ast.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Why a text is not a query, and the byte offset in it where that shows.
struct JsonPathError {
    std::string message;
    std::size_t position = 0;
};

enum class JsonPathSyntax {
    Strict,  // exactly the standard grammar
    Lenient, // also allows blank space before the first and after the last segment
};

struct JsonPathParseResult {
    std::optional<JsonPathQueryAst> query;
    JsonPathError error; // when there is no query
};

JsonPathParseResult parseJsonPath(std::string_view text, JsonPathSyntax syntax);
