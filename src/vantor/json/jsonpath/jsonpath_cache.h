#pragma once

#include "vantor/json/jsonpath/jsonpath.h"

#include <string_view>

// The lenient compile of a path text, kept per thread: every path the program reads with is a
// constant, so each is parsed once. The reference stays valid until the next call.
const JsonPathCompileResult &cachedJsonPath(std::string_view text);
