#pragma once

#include "vantor/json/json_value.h"

#include <QString>

#include <string_view>

// How the grades pages read a record's figures and flags.

// The text form of the value at path; "null" when it is missing or null.
QString figureText(const Json &record, std::string_view path);

// A presence flag: set when the path holds any value other than null (false and blank texts
// included).
bool presenceFlag(const Json &record, std::string_view path);
