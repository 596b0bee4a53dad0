#pragma once

#include "vantor/json/json_value.h"

#include <QString>

// A new list with the same items (a non-list gives an empty list).
Json jsonListToJson(const Json &list);

// The decimal number a number or a text holds; 0.0 for anything else.
double jsonToDouble(const Json &value);

// Whether text contains search, ignoring case; an empty search matches every text.
bool showSearchResult(const QString &search, const QString &text);
