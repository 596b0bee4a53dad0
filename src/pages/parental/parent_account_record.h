#pragma once

#include "vantor/json/json_value.h"

#include <QString>

#include <optional>

// Reads of the parent-account record as the parental pages show it, beside the shared record
// rules. The record may be none, the empty text (a successful answer without a JSON body) or the
// backend's object.

// A sharing flag; none unless the value is a boolean.
std::optional<bool> parentAccountFlag(const Json &record, const char *key);

// The text that hands the code to a parent; none when the code is not a whole number.
std::optional<QString> parentShareText(const Json &record);
