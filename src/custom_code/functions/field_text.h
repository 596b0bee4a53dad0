#pragma once

#include "vantor/json/json_value.h"

#include <QString>

// The text form of an object's entry; the empty text when it is absent or null.
inline QString fieldText(const Json &object, const char *key) {
    if (!object.is_object())
        return {};
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? QString() : jsonTextForm(*found);
}
