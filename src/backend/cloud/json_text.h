#pragma once

#include "vantor/json/json_value.h"

#include <QString>

// The text under key in a cloud service's answer; the empty text when it is missing or no text.
inline QString answerText(const Json &object, const char *key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                       : QString();
}
