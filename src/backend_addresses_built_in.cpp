/*
 * Returns the compiled-in backend host and cloud options; it never fails and leaves problem
 * untouched.
 */
#include "backend_addresses.h"

#include <build_config.h>

std::optional<BackendAddresses> backendAddresses(QString * /*problem*/) {
    return BackendAddresses{QString::fromLatin1(BuildConfig::backendHost),
                            CloudClientOptions::fromBuildConfig()};
}
