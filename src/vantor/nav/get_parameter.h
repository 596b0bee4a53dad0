#pragma once

#include "vantor/json/json_value.h"
#include "vantor/nav/param_type.h"
#include "vantor/nav/param_value.h"

#include <QString>

#include <optional>

// The entry name of a notification's decoded parameter object, typed as kind; none when it is
// absent or null, and none with the line "Error parsing parameter \"name\": ..." when it has
// the wrong form. A text is never taken as the path of a cloud document.
std::optional<ParamValue> getParameter(const Json &data, const QString &name, ParamType kind);
