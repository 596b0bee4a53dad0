#pragma once

#include "vantor/json/json_value.h"

#include <optional>

class VTAppState;

// What an absences answer holds for the store.
struct AbsencesAnswer {
    Json absences;
    Json other;
    Json info; // stored unchanged; null when the answer has none
};

// The answer's two lists and its summary; none when either list is missing or not a list. A
// single entry in place of a list counts as a one-item list.
std::optional<AbsencesAnswer> readAbsencesAnswer(const std::optional<Json> &body);

// Stores the lists and the summary, in this order; nobody is told.
void storeAbsencesAnswer(VTAppState &state, AbsencesAnswer answer);
