/*
 * Builds the sign-in, session, school list, device token and update check requests, and reads
 * their answers. Every call here except SendFCMTokenCall goes without an Authorization header.
 * Credentials and tokens travel in JSON bodies.
 */
#include "backend/api_requests/api_calls.h"

using namespace Qt::StringLiterals;

QCoro::Task<ApiCallResponse> LoginCall::call(const BackendEndpoint &backend, const OptionalText &school,
                                             const OptionalText &username, const OptionalText &password) {
    // Missing credentials are still sent, each as the text "null".
    const Json body{{"school", textMember(school)},
                    {"username", textMember(username)},
                    {"password", textMember(password)}};
    return postJsonCall(backend, u"login"_s, u"/api/token"_s, noAuthorization(), body);
}

std::optional<Json> LoginCall::refresh(const std::optional<Json> &body) {
    return readField(body, "$.refresh");
}

QCoro::Task<ApiCallResponse> RefreshTokenCall::call(const BackendEndpoint &backend,
                                                    const OptionalText &refresh) {
    // The refresh token goes in the body, so no Authorization header is sent.
    return postJsonCall(backend, u"refreshToken"_s, u"/api/token/refresh"_s, noAuthorization(),
                        Json{{"refresh", textMember(refresh)}});
}

std::optional<Json> RefreshTokenCall::access(const std::optional<Json> &body) {
    return readField(body, "$.access");
}

QCoro::Task<ApiCallResponse> LogoutCall::call(const BackendEndpoint &backend, const OptionalText &fcmToken,
                                              const OptionalText &access, const OptionalText &refresh) {
    // Each of the three tokens becomes the text "null" when it is none.
    const Json body{
        {"fcmToken", textMember(fcmToken)}, {"access", textMember(access)}, {"refresh", textMember(refresh)}};
    return postJsonCall(backend, u"logout"_s, u"/api/logout"_s, noAuthorization(), body);
}

QCoro::Task<ApiCallResponse> VerifyEmailCall::call(const BackendEndpoint &backend,
                                                   const OptionalText &email) {
    return postJsonCall(backend, u"verifyEmail"_s, u"/api/verifyEmail"_s, noAuthorization(),
                        Json{{"email", textMember(email)}});
}

QCoro::Task<ApiCallResponse> ParentLoginCall::call(const BackendEndpoint &backend, const OptionalText &school,
                                                   const OptionalText &email, const OptionalText &code) {
    const Json body{{"school", textMember(school)}, {"email", textMember(email)}, {"code", textMember(code)}};
    return postJsonCall(backend, u"parentLogin"_s, u"/api/parent/login"_s, noAuthorization(), body);
}

QCoro::Task<ApiCallResponse> FetchSchoolsCall::call(const BackendEndpoint &backend) {
    // An empty query is passed explicitly so that the cache argument can be set.
    return getCall(backend, u"fetchSchools"_s, u"/api/schools"_s, noAuthorization(), Json::object(), true);
}

std::optional<QStringList> FetchSchoolsCall::schoolsName(const std::optional<Json> &body) {
    // [:] collects every school's name into an array, and readList also wraps a lone match.
    const std::optional<Json> schoolNames = readList(body, "$.schools[:].name");
    if (!schoolNames)
        return std::nullopt;
    QStringList names;
    for (const Json &name : *schoolNames)
        if (name.is_string())
            names.append(QString::fromStdString(name.get<std::string>()));
    // A list without usable names reads as none, the same as no list at all.
    if (names.isEmpty())
        return std::nullopt;
    return names;
}

QCoro::Task<ApiCallResponse> SendFCMTokenCall::call(const BackendEndpoint &backend, const QString &access,
                                                    const OptionalText &deviceId) {
    // isAndroid is a JSON boolean here, not flagTextMember text.
    const Json body{{"deviceId", textMember(deviceId)}, {"isAndroid", false}};
    return postJsonCall(backend, u"sendFCMToken"_s, u"/api/deviceId"_s, bearerAuthorization(access), body);
}

QCoro::Task<ApiCallResponse> UpdateCheckCall::call(const BackendEndpoint &backend) {
    // The build's version text goes in the query, and the answer's flags come from the readers
    // below.
    return getCall(backend, u"updateCheck"_s, u"/api/update/check"_s, noAuthorization(),
                   Json{{"version", BuildConfig::versionText}});
}

OptionalFlag UpdateCheckCall::isUpdateSoon(const std::optional<Json> &body) {
    // readFlag yields none unless the value at that path is a boolean.
    return readFlag(body, "$.isUpdateSoon");
}

OptionalFlag UpdateCheckCall::isUpdateRequired(const std::optional<Json> &body) {
    return readFlag(body, "$.isUpdateRequired");
}
