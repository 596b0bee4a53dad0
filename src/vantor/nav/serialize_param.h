#pragma once

#include "vantor/nav/param_type.h"
#include "vantor/nav/param_value.h"

#include <QString>

#include <optional>

// The text form of one route parameter, or none (a value that is not of the kind prints
// "Error serializing parameter: " and the reason). None gives none.
std::optional<QString> serializeParam(const std::optional<ParamValue> &value, ParamType kind);

// The value of one route parameter text, or none (a failed reading prints
// "Error deserializing parameter: " and the reason). Route parameters are values only: a
// document or document reference is never looked up from a text.
std::optional<ParamValue> deserializeParam(const QString &text, ParamType kind);
