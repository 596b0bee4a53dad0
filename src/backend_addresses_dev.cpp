#include "backend_addresses.h"

#include <QHostAddress>
#include <QUrl>

using namespace Qt::StringLiterals;

std::optional<BackendAddresses> backendAddresses(QString *problem) {
    const QString text = qEnvironmentVariable("TAFELO_DEV_BACKEND");
    const QUrl address(text, QUrl::StrictMode);
    // Tokens travel to this address: only the local backend on this machine qualifies.
    if (address.scheme() != u"http"_s || !QHostAddress(address.host()).isLoopback() || address.port() <= 0 ||
        !address.path().isEmpty()) {
        *problem = u"This development build needs TAFELO_DEV_BACKEND=http://127.0.0.1:<port> (the local "
                   "backend); scripts/run sets it."_s;
        return std::nullopt;
    }
    BackendAddresses addresses{text, CloudClientOptions::fromBuildConfig()};
    // The local backend serves the cloud services under their host names as path prefixes.
    addresses.cloud.authBaseUrl = text + u"/identitytoolkit.googleapis.com/v1"_s;
    addresses.cloud.tokenBaseUrl = text + u"/securetoken.googleapis.com/v1"_s;
    addresses.cloud.documentsBaseUrl = text + u"/firestore.googleapis.com/v1"_s;
    return addresses;
}
