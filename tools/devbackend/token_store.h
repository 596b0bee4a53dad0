#pragma once

#include "vantor/json/json_value.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// 24 random bytes from the system source, URL-safe base64.
QString randomToken();

enum class SessionKind { Student, Parent };

// Access tokens that expire after a configurable lifetime and refresh tokens that renew them.
class TokenStore {
public:
    using Clock = std::function<QDateTime()>;

    TokenStore(Clock clock, std::chrono::seconds lifetime);

    struct Issued {
        QString access;
        QString refresh; // empty for a parent: the parent sign-in gives no refresh token
    };
    Issued signIn(SessionKind kind);

    enum class Check { Valid, Expired, Unknown };
    Check check(const QString &access) const;
    std::optional<SessionKind> sessionFor(const QString &access) const; // only while valid

    // A new access token for a known refresh token.
    std::optional<QString> renew(const QString &refresh);
    void revoke(const QString &access, const QString &refresh);

    void expireAll();
    void setLifetime(std::chrono::seconds lifetime) { m_lifetime = lifetime; }

    // Every token with its session, to be kept between runs. restore throws a std::exception when
    // the value has another shape.
    Json toJson() const;
    void restore(const Json &tokens);

private:
    QString issueAccess(SessionKind kind);

    struct AccessEntry {
        SessionKind kind;
        QDateTime expiresAt;
    };
    Clock m_clock;
    std::chrono::seconds m_lifetime;
    QHash<QString, AccessEntry> m_access;
    QHash<QString, SessionKind> m_refresh;
};
