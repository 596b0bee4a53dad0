/*
 * Keeps sessions in two hashes: access tokens with their kind and expiry time, and refresh tokens
 * with only their kind. signIn always issues an access token, and adds a refresh token only for a
 * student. Expiry is judged against the injected clock each time a token is checked, so moving the
 * clock or calling expireAll changes results without reissuing. toJson and restore round-trip both
 * hashes, with expiry stored as epoch milliseconds.
 */
#include "token_store.h"

#include <QRandomGenerator>

QString randomToken() {
    QByteArray bytes(24, Qt::Uninitialized);
    // Six quint32 values fill all 24 bytes. Since 24 is divisible by 3, the base64 text is exactly
    // 32 characters with no padding to omit.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

TokenStore::TokenStore(Clock clock, std::chrono::seconds lifetime)
    : m_clock(std::move(clock))
    , m_lifetime(lifetime) {}

TokenStore::Issued TokenStore::signIn(SessionKind kind) {
    Issued issued{issueAccess(kind), {}};
    if (kind == SessionKind::Student) {
        issued.refresh = randomToken();
        m_refresh.insert(issued.refresh, kind);
    }
    return issued;
}

QString TokenStore::issueAccess(SessionKind kind) {
    const QString token = randomToken();
    // Expiry is the issue time plus the lifetime, for example 3600 seconds gives one hour.
    // setLifetime only affects tokens issued afterwards.
    m_access.insert(token, {kind, m_clock().addSecs(m_lifetime.count())});
    return token;
}

TokenStore::Check TokenStore::check(const QString &access) const {
    const auto found = m_access.constFind(access);
    if (found == m_access.constEnd())
        return Check::Unknown;
    // Expired tokens stay in the hash, so they report Expired rather than Unknown. A token checked
    // at exactly expiresAt is already Expired.
    return m_clock() < found->expiresAt ? Check::Valid : Check::Expired;
}

std::optional<SessionKind> TokenStore::sessionFor(const QString &access) const {
    if (check(access) != Check::Valid)
        return std::nullopt;
    return m_access.value(access).kind;
}

std::optional<QString> TokenStore::renew(const QString &refresh) {
    const auto found = m_refresh.constFind(refresh);
    if (found == m_refresh.constEnd())
        return std::nullopt;
    // The refresh token stays usable, and earlier access tokens are not removed.
    return issueAccess(*found);
}

void TokenStore::revoke(const QString &access, const QString &refresh) {
    m_access.remove(access);
    // Removing a key that is absent, such as a parent's empty refresh token, leaves the hash
    // unchanged.
    m_refresh.remove(refresh);
}

void TokenStore::expireAll() {
    // One second before now makes every current access token Expired. Refresh tokens are
    // untouched, so renew still works.
    const QDateTime past = m_clock().addSecs(-1);
    for (AccessEntry &entry : m_access)
        entry.expiresAt = past;
}

namespace {

const char *kindName(SessionKind kind) {
    return kind == SessionKind::Student ? "student" : "parent";
}

SessionKind kindNamed(const Json &name) {
    // Any string other than "parent" becomes Student.
    return name.get<std::string>() == "parent" ? SessionKind::Parent : SessionKind::Student;
}

} // namespace

Json TokenStore::toJson() const {
    Json access = Json::object();
    for (auto entry = m_access.constBegin(); entry != m_access.constEnd(); ++entry)
        access[entry.key().toStdString()] = {{"kind", kindName(entry->kind)},
                                             {"expiresAt", entry->expiresAt.toMSecsSinceEpoch()}};
    Json refresh = Json::object();
    for (auto entry = m_refresh.constBegin(); entry != m_refresh.constEnd(); ++entry)
        refresh[entry.key().toStdString()] = kindName(*entry);
    return Json{{"access", access}, {"refresh", refresh}};
}

// Both hashes are built in locals first, so a throw from at or get leaves the current tokens
// unchanged.
void TokenStore::restore(const Json &tokens) {
    QHash<QString, AccessEntry> access;
    for (const auto &[token, entry] : tokens.at("access").items())
        access.insert(QString::fromStdString(token),
                      {kindNamed(entry.at("kind")),
                       QDateTime::fromMSecsSinceEpoch(entry.at("expiresAt").get<qint64>())});
    QHash<QString, SessionKind> refresh;
    for (const auto &[token, kind] : tokens.at("refresh").items())
        refresh.insert(QString::fromStdString(token), kindNamed(kind));
    m_access = std::move(access);
    m_refresh = std::move(refresh);
}
