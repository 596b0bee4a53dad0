#pragma once

#include "backend/api_requests/api_call_support.h"

class VTAppState;

// Signs the local backend's demo student in and stores the access token; false when the
// backend refused.
bool signInDemoStudent(const BackendEndpoint &backend, VTAppState &state);
