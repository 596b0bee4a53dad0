#pragma once

#include "backend/cloud/cloud_app.h"

#include <QString>

#include <optional>

// Where the program reaches its backend and the cloud services.
struct BackendAddresses {
    QString backendHost;
    CloudClientOptions cloud;
};

// The shipped program's addresses are compiled in. The development build that scripts/run and the
// end-to-end tests start reads its local backend's address from TAFELO_DEV_BACKEND instead, so that
// the backend may listen on any free port; none, with the problem told, when that address is
// unusable.
std::optional<BackendAddresses> backendAddresses(QString *problem);
