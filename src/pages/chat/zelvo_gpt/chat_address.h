#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The chat service's page for a new conversation, signed in by the access token: the base address
// with "/conversations/new" and the token, percent-encoded, as the query value "token". None
// unless the address is https, or http on a loopback host (the local backend): the token must
// not travel in the clear.
std::optional<QUrl> chatAddress(const QString &base, const QString &token);
