#pragma once

#include "vantor/json/jsonpath/jsonpath_evaluator.h"

#include <string>

// The one canonical text of a node's location, such as $['week'][0]['name'].
std::string normalizedJsonPath(const JsonPathStep *step);
