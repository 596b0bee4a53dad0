#pragma once

#include "app_state.h"

// Every field of the store, persisted or secret, as one JSON object keyed by field name, so that
// tests can compare whole states.
Json appStateFields(const VTAppState &state);
