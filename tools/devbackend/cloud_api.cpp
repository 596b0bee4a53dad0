/*
 * Answers requests on the account, token and document REST paths from in-memory state, in the
 * reply shapes of the hosted services. handle sends document paths to document; any other path
 * must carry a key and a POST object body before it reaches the account methods. Sign-up and
 * sign-in issue a random ID token and refresh token mapped to the account's uid. lookup and
 * document resolve the uid back through m_idTokens, and refresh trades a refresh token for a new
 * pair. toJson and restore carry accounts, tokens and documents between runs.
 */
#include "cloud_api.h"

#include "school_api.h"

#include <QCryptographicHash>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Prefixes as they appear in the request path after the host, so handles can route by path alone.
const QString accountsPrefix = u"/identitytoolkit.googleapis.com/v1/"_s;
const QString tokenPath = u"/securetoken.googleapis.com/v1/token"_s;
const QString documentsPrefix = u"/firestore.googleapis.com/v1/projects/"_s;
// The segment between project id and document path; document searches for it instead of parsing
// the project id.
const QString documentsInfix = u"/databases/(default)/documents/"_s;

// The error body holds code, message and a one-element errors list, so the message appears both at
// the top and inside the list.
DevReply serviceError(int status, const QString &message) {
    const std::string text = message.toStdString();
    return {status,
            Json{{"error",
                  {{"code", status},
                   {"message", text},
                   {"errors",
                    Json::array({{{"message", text}, {"domain", "global"}, {"reason", "invalid"}}})}}}}};
}

// Document errors carry a status name such as "NOT_FOUND" instead of an errors list.
DevReply documentError(int status, const char *state, const QString &message) {
    return {status,
            Json{{"error", {{"code", status}, {"message", message.toStdString()}, {"status", state}}}}};
}

// The salt comes first, then the UTF-8 password; changing the order would make every stored hash
// fail to match.
QByteArray hashOf(const QByteArray &salt, const QString &password) {
    return QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256);
}

} // namespace

CloudApi::CloudApi(TokenStore::Clock clock)
    : m_clock(std::move(clock)) {}

// Static so the backend can choose between this and the school API without touching any state.
bool CloudApi::handles(const QString &path) {
    return path.startsWith(accountsPrefix) || path == tokenPath || path.startsWith(documentsPrefix);
}

qint64 CloudApi::now() const {
    return m_clock().toMSecsSinceEpoch();
}

DevReply CloudApi::handle(const DevRequest &request) {
    // Document requests skip the key and POST checks, because they use GET or PATCH with a bearer
    // token.
    if (request.path.startsWith(documentsPrefix))
        return document(request, request.path.mid(documentsPrefix.size()));
    // Any non-empty key value is accepted.
    if (request.query.queryItemValue(u"key"_s).isEmpty())
        return serviceError(403, u"API key not valid. Please pass a valid API key."_s);
    const std::optional<Json> body = parseJson(request.body);
    // A GET, an unparsable body or a body that is not an object, such as an array, all give 400.
    if (request.method != "POST" || !body || !body->is_object())
        return serviceError(400, u"INVALID_ARGUMENT"_s);
    if (request.path == tokenPath)
        return refresh(*body);
    // For example ".../v1/accounts:signUp" leaves "accounts:signUp"; names not matched below fall
    // through to 404.
    const QString method = request.path.mid(accountsPrefix.size());
    if (method == u"accounts:signUp"_s)
        return signUp(*body);
    if (method == u"accounts:signInWithPassword"_s)
        return signIn(*body);
    if (method == u"accounts:lookup"_s)
        return lookup(*body);
    return serviceError(404, u"Not Found"_s);
}

// Each call adds a fresh pair to both maps and removes no earlier tokens, so older ID tokens of
// the account still resolve; expiresIn is sent as the text "3600".
Json CloudApi::tokensFor(Account &account) {
    const QString idToken = randomToken();
    const QString refreshToken = randomToken();
    m_idTokens.insert(idToken, account.uid);
    m_refreshTokens.insert(refreshToken, account.uid);
    return Json{{"localId", account.uid.toStdString()},
                {"email", account.email.toStdString()},
                {"idToken", idToken.toStdString()},
                {"refreshToken", refreshToken.toStdString()},
                {"expiresIn", "3600"}};
}

DevReply CloudApi::signUp(const Json &body) {
    const std::optional<QString> email = textIn(body, "email");
    const std::optional<QString> password = textIn(body, "password");
    // The checks run in this order, so a body missing both fields reports MISSING_EMAIL first.
    if (!email || email->isEmpty())
        return serviceError(400, u"MISSING_EMAIL"_s);
    // Only the presence of '@' is checked.
    if (!email->contains(u'@'))
        return serviceError(400, u"INVALID_EMAIL"_s);
    if (!password || password->isEmpty())
        return serviceError(400, u"MISSING_PASSWORD"_s);
    // size counts UTF-16 code units.
    if (password->size() < 6)
        return serviceError(400, u"WEAK_PASSWORD : Password should be at least 6 characters"_s);
    // Accounts are keyed by the lower-case address, so "A@x" and "a@x" are one account, while the
    // stored email keeps the case it was given with.
    if (m_accounts.contains(email->toLower()))
        return serviceError(400, u"EMAIL_EXISTS"_s);
    // The uid is the first 28 characters of a random token and the salt is another token's Latin-1
    // bytes; the hash is left empty here because it needs the salt.
    Account account{randomToken().left(28), *email, randomToken().toLatin1(), {}, now(), 0};
    account.passwordHash = hashOf(account.salt, *password);
    account.lastLoginAt = account.createdAt;
    // Keeps a reference to the copy in the map so tokensFor works on the stored account.
    Account &stored = m_accounts.insert(email->toLower(), account).value();
    Json answer{{"kind", "identitytoolkit#SignupNewUserResponse"}};
    // Merges the token fields into the answer after kind.
    answer.update(tokensFor(stored));
    return {200, answer};
}

DevReply CloudApi::signIn(const Json &body) {
    const std::optional<QString> email = textIn(body, "email");
    const std::optional<QString> password = textIn(body, "password");
    // An empty address gives INVALID_EMAIL here, where signUp reports MISSING_EMAIL.
    if (!email || email->isEmpty())
        return serviceError(400, u"INVALID_EMAIL"_s);
    if (!password || password->isEmpty())
        return serviceError(400, u"MISSING_PASSWORD"_s);
    const auto found = m_accounts.find(email->toLower());
    // An unknown address and a wrong password give the same error.
    if (found == m_accounts.end() || hashOf(found->salt, *password) != found->passwordHash)
        return serviceError(400, u"INVALID_LOGIN_CREDENTIALS"_s);
    // Later than the creation even within the same millisecond, as a separate sign-in is.
    found->lastLoginAt = std::max(now(), found->lastLoginAt + 1);
    Json answer{{"kind", "identitytoolkit#VerifyPasswordResponse"}, {"registered", true}};
    answer.update(tokensFor(*found));
    return {200, answer};
}

DevReply CloudApi::lookup(const Json &body) {
    // A missing or unknown idToken yields an empty uid, which the loop never matches, so the reply
    // is INVALID_ID_TOKEN.
    const QString uid = m_idTokens.value(textIn(body, "idToken").value_or(QString()));
    // A linear search, because accounts are keyed by e-mail, not uid.
    for (const Account &account : std::as_const(m_accounts))
        if (!uid.isEmpty() && account.uid == uid)
            return {200,
                    Json{{"kind", "identitytoolkit#GetAccountInfoResponse"},
                         {"users", Json::array({{{"localId", uid.toStdString()},
                                                 {"email", account.email.toStdString()},
                                                 {"emailVerified", false},
                                                 {"createdAt", std::to_string(account.createdAt)},
                                                 {"lastLoginAt", std::to_string(account.lastLoginAt)}}})}}};
    return serviceError(400, u"INVALID_ID_TOKEN"_s);
}

DevReply CloudApi::refresh(const Json &body) {
    const QString token = textIn(body, "refresh_token").value_or(QString());
    // grant_type must be exactly "refresh_token"; a missing grant_type compares unequal and is
    // refused too.
    if (textIn(body, "grant_type") != u"refresh_token"_s || !m_refreshTokens.contains(token))
        return serviceError(400, u"INVALID_REFRESH_TOKEN"_s);
    // take removes the used refresh token, so each refresh token works once; ID tokens issued
    // earlier stay valid.
    const QString uid = m_refreshTokens.take(token);
    const QString idToken = randomToken();
    const QString refreshToken = randomToken();
    m_idTokens.insert(idToken, uid);
    m_refreshTokens.insert(refreshToken, uid);
    // The same new ID token is sent under both access_token and id_token.
    return {200, Json{{"access_token", idToken.toStdString()},
                      {"expires_in", "3600"},
                      {"token_type", "Bearer"},
                      {"refresh_token", refreshToken.toStdString()},
                      {"id_token", idToken.toStdString()},
                      {"user_id", uid.toStdString()}}};
}

DevReply CloudApi::document(const DevRequest &request, const QString &path) {
    const qsizetype infix = path.indexOf(documentsInfix);
    // After the prefix the path reads "<project>/databases/(default)/documents/users/<uid>"; the
    // part after the infix must split into exactly two segments.
    const QStringList parts = infix < 0 ? QStringList() : path.mid(infix + documentsInfix.size()).split(u'/');
    // Other collections, deeper paths and an empty uid all count as not found, before any
    // authorization check.
    if (parts.size() != 2 || parts[0] != u"users"_s || parts[1].isEmpty())
        return documentError(404, "NOT_FOUND", u"No such document."_s);
    // The uid may arrive percent-encoded in the URL.
    const QString uid = QUrl::fromPercentEncoding(parts[1].toUtf8());
    // The rule of the users collection: an account reads and writes its own document only.
    const QByteArray authorization = request.header("Authorization");
    // mid(7) drops the seven characters of "Bearer "; any other scheme leaves caller empty.
    const QString caller = authorization.startsWith("Bearer ")
                               ? m_idTokens.value(QString::fromLatin1(authorization.mid(7)))
                               : QString();
    // An unknown token and another account's token both give 403.
    if (caller.isEmpty() || caller != uid)
        return documentError(403, "PERMISSION_DENIED", u"Missing or insufficient permissions."_s);
    const QString key = u"users/"_s + uid;
    // The name echoes "projects/" plus the whole path after the prefix.
    const std::string name = (u"projects/"_s + path).toStdString();
    if (request.method == "GET") {
        if (!m_documents.contains(key))
            return documentError(404, "NOT_FOUND", u"Document \"%1\" not found."_s.arg(key));
        return {200, Json{{"name", name}, {"fields", m_documents.value(key)}}};
    }
    if (request.method == "PATCH") {
        const std::optional<Json> body = parseJson(request.body);
        if (!body || !body->is_object() || !body->contains("fields") || !body->at("fields").is_object())
            return documentError(400, "INVALID_ARGUMENT", u"Invalid document."_s);
        // PATCH replaces the whole fields object without merging, and every accepted write raises
        // the count, even one that changes nothing.
        m_documents.insert(key, body->at("fields"));
        ++m_documentWrites;
        return {200, Json{{"name", name}, {"fields", body->at("fields")}}};
    }
    // Any other method, such as DELETE, gets 405.
    return documentError(405, "INVALID_ARGUMENT", u"Method not allowed."_s);
}

namespace {

// Writes token → uid pairs as an object keyed by token.
Json tokensToJson(const QHash<QString, QString> &tokens) {
    Json json = Json::object();
    for (auto entry = tokens.constBegin(); entry != tokens.constEnd(); ++entry)
        json[entry.key().toStdString()] = entry->toStdString();
    return json;
}

QHash<QString, QString> tokensFromJson(const Json &json) {
    QHash<QString, QString> tokens;
    for (const auto &[token, uid] : json.items())
        tokens.insert(QString::fromStdString(token), QString::fromStdString(uid.get<std::string>()));
    return tokens;
}

QByteArray bytesIn(const Json &json, const char *key) {
    // at throws when the key is absent; the stored value is the base64 text that toJson writes.
    return QByteArray::fromBase64(QByteArray::fromStdString(json.at(key).get<std::string>()));
}

} // namespace

// Accounts become a list, because restore rebuilds the e-mail keys; documents keep their path
// keys.
Json CloudApi::toJson() const {
    Json accounts = Json::array();
    for (const Account &account : m_accounts)
        accounts.push_back({{"uid", account.uid.toStdString()},
                            {"email", account.email.toStdString()},
                            {"salt", account.salt.toBase64().toStdString()},
                            {"passwordHash", account.passwordHash.toBase64().toStdString()},
                            {"createdAt", account.createdAt},
                            {"lastLoginAt", account.lastLoginAt}});
    Json documents = Json::object();
    for (auto entry = m_documents.constBegin(); entry != m_documents.constEnd(); ++entry)
        documents[entry.key().toStdString()] = *entry;
    return Json{{"accounts", accounts},
                {"idTokens", tokensToJson(m_idTokens)},
                {"refreshTokens", tokensToJson(m_refreshTokens)},
                {"documents", documents}};
}

// Everything is built into locals and assigned only after all parts have parsed, so an exception
// from at or get leaves the current state untouched.
void CloudApi::restore(const Json &cloud) {
    QHash<QString, Account> accounts;
    for (const Json &json : cloud.at("accounts")) {
        const Account account{QString::fromStdString(json.at("uid").get<std::string>()),
                              QString::fromStdString(json.at("email").get<std::string>()),
                              bytesIn(json, "salt"),
                              bytesIn(json, "passwordHash"),
                              json.at("createdAt").get<qint64>(),
                              json.at("lastLoginAt").get<qint64>()};
        // Rekeys by the lower-case address, matching signUp and signIn.
        accounts.insert(account.email.toLower(), account);
    }
    QHash<QString, Json> documents;
    for (const auto &[path, fields] : cloud.at("documents").items())
        documents.insert(QString::fromStdString(path), fields);
    QHash<QString, QString> idTokens = tokensFromJson(cloud.at("idTokens"));
    QHash<QString, QString> refreshTokens = tokensFromJson(cloud.at("refreshTokens"));
    m_accounts = std::move(accounts);
    m_idTokens = std::move(idTokens);
    m_refreshTokens = std::move(refreshTokens);
    m_documents = std::move(documents);
}
