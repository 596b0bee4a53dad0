#pragma once

#include "backend/api_requests/api_call_support.h"

class VTAppState;

// Signs the local backend's demo student in and stores the access token (with keepRefresh the
// refresh token too, so that a renewal works); false when the backend refused.
bool signInDemoStudent(const BackendEndpoint &backend, VTAppState &state, bool keepRefresh = false);
