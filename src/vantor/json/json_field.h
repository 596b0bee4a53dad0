#pragma once

#include "vantor/json/json_value.h"

#include <string_view>
#include <vector>

// Reads server data with a JSONPath. Blank space around the segments is ignored, so a path
// written with a trailing tab reads the same key. A path that is not a query gives none and a
// debug line.
//
// No node gives null (none), whatever isForList says. One node gives its value; with isForList a
// value that is not a list comes wrapped in a one-item list. Two or more nodes give a new list
// of their values in document order.
Json getJsonField(const Json &value, std::string_view path, bool isForList = false);

// The selected nodes themselves, for reads that must not copy: pointers into value, valid
// while it is unchanged.
std::vector<const Json *> selectJsonNodes(const Json &value, std::string_view path);

enum class JsonKind { WholeNumber, DecimalNumber, Text, Flag, List, Object };

// A typed read: the value as the wanted kind (null for none), or failed when it is of another
// kind.
struct CastResult {
    Json value;
    bool failed = false;
};

CastResult castToType(JsonKind kind, const Json &value);
