/*
 * Builds the chat address from a base and a token, and accepts it only for https, or for http on a
 * loopback host.
 */
#include "chat_address.h"

#include <QHostAddress>

using namespace Qt::StringLiterals;

namespace {

bool isLoopbackHost(const QString &host) {
    return host == u"localhost"_s || QHostAddress(host).isLoopback();
}

} // namespace

std::optional<QUrl> chatAddress(const QString &base, const QString &token) {
    QString root = base;
    if (root.endsWith(u'/'))
        root.chop(1);
    const QUrl url = QUrl::fromEncoded(
        root.toUtf8() + "/conversations/new?token=" + QUrl::toPercentEncoding(token, "!~*'()"),
        QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const bool secure = url.scheme() == u"https"_s;
    const bool local = url.scheme() == u"http"_s && isLoopbackHost(url.host());
    if (!secure && !local)
        return std::nullopt;
    return url;
}
