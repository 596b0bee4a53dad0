/*
 * Talks to the cloud account service over REST for sign-up, password sign-in, account lookup and
 * token refresh, and turns its error answers into client-style codes and messages. Every request
 * goes through post, which appends the API key as a query parameter, sends the JSON text through
 * the app's ApiManager and returns either the decoded object or a CloudAuthError. signInCall
 * chains two requests, the sign-in itself and then a lookup with the fresh ID token to fill in the
 * account, and fails as a whole if either step fails. cloudAuthErrorFromAnswer maps known service
 * codes through a fixed table and derives a code from any other.
 */
#include "backend/cloud/cloud_auth_client.h"

#include "backend/api_requests/api_manager.h"
#include "backend/cloud/json_text.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// One table row: the code as the service writes it, the code the client reports, and the message
// it shows.
struct KnownError {
    const char *serviceCode;
    const char16_t *code;
    const char16_t *message;
};

// The service's codes as the client names them, with the client's messages.
constexpr KnownError knownErrors[] = {
    {"EMAIL_EXISTS", u"email-already-in-use", u"The email address is already in use by another account."},
    {"INVALID_LOGIN_CREDENTIALS", u"INVALID_LOGIN_CREDENTIALS",
     u"The supplied auth credential is incorrect, malformed or has expired."},
    {"INVALID_EMAIL", u"invalid-email", u"The email address is badly formatted."},
    {"EMAIL_NOT_FOUND", u"user-not-found",
     u"There is no user record corresponding to this identifier. The user may have been deleted."},
    {"INVALID_PASSWORD", u"wrong-password", u"The password is invalid or the user does not have a password."},
    {"USER_DISABLED", u"user-disabled", u"The user account has been disabled by an administrator."},
    {"TOO_MANY_ATTEMPTS_TRY_LATER", u"too-many-requests",
     u"We have blocked all requests from this device due to unusual activity. Try again later."},
    {"OPERATION_NOT_ALLOWED", u"operation-not-allowed",
     u"The given sign-in provider is disabled for this Firebase project."},
};

// The service sends these times as decimal text; a missing member, a non-string value or text that
// is not a whole number all give none, so "123" gives 123 while the JSON number 123 gives none.
std::optional<qint64> millisecondsIn(const Json &user, const char *key) {
    const auto found = user.find(key);
    if (found == user.end() || !found->is_string())
        return std::nullopt;
    bool ok = false;
    const qint64 value = QString::fromStdString(found->get<std::string>()).toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QString withKey(const QString &address, const QString &apiKey) {
    // The key is percent-encoded so that characters like & or = in it cannot break the query; the
    // address must not already carry a query, since ?key= is appended as is.
    return address + u"?key="_s + QString::fromLatin1(QUrl::toPercentEncoding(apiKey));
}

CloudResult<CloudAccount> accountFromLookup(const Json &answer) {
    const auto users = answer.find("users");
    // Only the first user counts; a missing, non-array or empty list, or a first entry that is not
    // an object, becomes user-not-found.
    if (users == answer.end() || !users->is_array() || users->empty() || !users->front().is_object())
        return CloudAuthError{u"user-not-found"_s, u"The account service knows no such account."_s};
    const Json &user = users->front();
    return CloudAccount{.uid = answerText(user, "localId"),
                        .email = answerText(user, "email"),
                        .displayName = answerText(user, "displayName"),
                        .photoUrl = answerText(user, "photoUrl"),
                        .phoneNumber = answerText(user, "phoneNumber"),
                        .createdAt = millisecondsIn(user, "createdAt"),
                        .lastLoginAt = millisecondsIn(user, "lastLoginAt")};
}

} // namespace

CloudAuthError cloudAuthErrorFromAnswer(int statusCode, const std::optional<Json> &body) {
    // -1 is ApiManager's mark for no HTTP answer, and it is checked before anything in the body.
    if (statusCode == -1)
        return {
            u"network-request-failed"_s,
            u"A network error (such as timeout, interrupted connection or unreachable host) has occurred."_s};
    QString serviceText;
    if (body && body->is_object() && body->contains("error") && body->at("error").is_object())
        serviceText = answerText(body->at("error"), "message");
    // A status with no readable error message, for example a 500 answer with a non-JSON body,
    // becomes internal-error naming that status.
    if (serviceText.isEmpty())
        return {u"internal-error"_s, u"An internal error has occurred (status %1)."_s.arg(statusCode)};
    // The service may add a detail after " : "; for example "WEAK_PASSWORD : Password should be at
    // least 6 characters" splits into the code WEAK_PASSWORD and that detail.
    const qsizetype separator = serviceText.indexOf(u" : "_s);
    const QString serviceCode = separator < 0 ? serviceText : serviceText.left(separator);
    const QString detail = separator < 0 ? QString() : serviceText.mid(separator + 3);
    // A table code wins, and any detail is dropped in favour of the table's fixed message.
    for (const KnownError &known : knownErrors)
        if (serviceCode == QLatin1StringView(known.serviceCode))
            return {QString::fromUtf16(known.code), QString::fromUtf16(known.message)};
    // Other codes become lower case with hyphens, so WEAK_PASSWORD gives weak-password, with the
    // detail as message, or the whole service text when there is no detail.
    QString code = serviceCode.toLower();
    code.replace(u'_', u'-');
    return {code, detail.isEmpty() ? serviceText : detail};
}

CloudAuthClient::CloudAuthClient(const CloudApp &app)
    : m_app(app) {}

QCoro::Task<CloudResult<CloudSignIn>> CloudAuthClient::signUp(QString email, QString password) {
    // Sign-up and password sign-in differ only in the service method name appended to the account
    // base address.
    return signInCall(u"accounts:signUp"_s, std::move(email), std::move(password));
}

QCoro::Task<CloudResult<CloudSignIn>> CloudAuthClient::signInWithPassword(QString email, QString password) {
    return signInCall(u"accounts:signInWithPassword"_s, std::move(email), std::move(password));
}

QCoro::Task<CloudResult<CloudSignIn>> CloudAuthClient::signInCall(QString method, QString email,
                                                                  QString password) {
    // The password travels only in this JSON body and never in the address.
    const Json body{
        {"email", email.toStdString()}, {"password", password.toStdString()}, {"returnSecureToken", true}};
    const QString address = m_app.options.authBaseUrl + u'/' + method;
    CloudResult<Json> answer = co_await post(address, body);
    if (auto *error = std::get_if<CloudAuthError>(&answer))
        co_return *error;
    const Json &json = std::get<Json>(answer);
    // The tokens are taken from the sign-in answer now, while the account stays empty until the
    // lookup below fills it.
    CloudSignIn signIn{.account = {},
                       .idToken = answerText(json, "idToken"),
                       .refreshToken = answerText(json, "refreshToken")};
    // The sign-in answer lacks the account's times, which tell a new account from a known one.
    CloudResult<CloudAccount> account = co_await lookup(signIn.idToken);
    if (auto *error = std::get_if<CloudAuthError>(&account))
        co_return *error;
    // On success the result carries both tokens and the looked-up account; on a lookup error the
    // tokens already obtained are dropped with it.
    signIn.account = std::get<CloudAccount>(std::move(account));
    co_return signIn;
}

QCoro::Task<CloudResult<CloudAccount>> CloudAuthClient::lookup(QString idToken) {
    const Json body{{"idToken", idToken.toStdString()}};
    const QString address = m_app.options.authBaseUrl + u"/accounts:lookup"_s;
    CloudResult<Json> answer = co_await post(address, body);
    if (auto *error = std::get_if<CloudAuthError>(&answer))
        co_return *error;
    co_return accountFromLookup(std::get<Json>(answer));
}

QCoro::Task<CloudResult<CloudTokens>> CloudAuthClient::refresh(QString refreshToken) {
    const Json body{{"grant_type", "refresh_token"}, {"refresh_token", refreshToken.toStdString()}};
    // The refresh uses the token service base rather than the account base, and its answer names
    // members in snake case.
    const QString address = m_app.options.tokenBaseUrl + u"/token"_s;
    CloudResult<Json> answer = co_await post(address, body);
    if (auto *error = std::get_if<CloudAuthError>(&answer))
        co_return *error;
    const Json &json = std::get<Json>(answer);
    co_return CloudTokens{answerText(json, "user_id"), answerText(json, "id_token"),
                          answerText(json, "refresh_token")};
}

QCoro::Task<CloudResult<Json>> CloudAuthClient::post(QString address, Json body) {
    const QString url = withKey(address, m_app.options.apiKey);
    const QString text = writeJsonText(body);
    // No extra headers or params: the text goes out as given under the JSON kind, so createBody
    // adds the JSON content type with its UTF-8 charset, and caching stays off.
    const ApiCallResponse response = co_await m_app.api->makeApiCall(
        u"cloudAuth"_s, url, ApiCallType::Post, Json::object(), Json::object(), text, BodyType::JsonBody);
    // A 2xx answer whose body is not a JSON object is also an error; with no error member to read,
    // cloudAuthErrorFromAnswer gives internal-error naming that status.
    if (response.statusCode < 200 || response.statusCode > 299 || !response.decodedBody ||
        !response.decodedBody->is_object())
        co_return cloudAuthErrorFromAnswer(response.statusCode, response.decodedBody);
    co_return *response.decodedBody;
}
