#pragma once

#include "app_state.h"

// Every field of the store, persisted or secret, as one JSON object keyed by field name, so that
// tests can compare whole states.
Json appStateFields(const VTAppState &state);

// Every file under the folder, its contents one after another: what a run left on disk.
QByteArray filesUnder(const QString &folder);
