#pragma once

#include "vantor/json/json_value.h"

#include <QString>

#include <optional>
#include <string_view>

// Reads of the parent-account record as the parental pages show it. The record may be none, the
// empty text (a successful answer without a JSON body) or the backend's object.

// The text form of the value at key; "null" when the key is missing or its value is null.
QString parentAccountText(const Json &record, std::string_view key);

// A sharing flag; none unless the value is a boolean.
std::optional<bool> parentAccountFlag(const Json &record, std::string_view key);

// The access code is present: not missing and not null.
bool hasParentCode(const Json &record);

// The text that hands the code to a parent; none when the code is not a whole number.
std::optional<QString> parentShareText(const Json &record);
