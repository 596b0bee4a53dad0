#pragma once

#include "vantor/json/json_value.h"

#include <QString>

#include <optional>

// A token of a sign-in answer. Only a text that is not empty is one; anything else (none, a
// number, an object, an empty text) makes the answer a refused sign-in.
std::optional<QString> signInToken(const std::optional<Json> &value);
