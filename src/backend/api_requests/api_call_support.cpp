/*
 * Helpers shared by the call classes. They turn optional inputs into body members, build
 * Authorization headers and send GET or JSON POST requests through the endpoint's ApiManager. They
 * also read values out of answer bodies. Every send is wrapped so that an answer arriving after
 * its sign-in has ended throws SignInEnded.
 */
#include "backend/api_requests/api_call_support.h"

#include "app_state.h"
#include "vantor/json/json_field.h"

using namespace Qt::StringLiterals;

Json textMember(const OptionalText &value) {
    // Example: none becomes the string "null", not JSON null as in numberMember.
    return value ? value->toStdString() : std::string("null");
}

Json numberMember(OptionalNumber value) {
    return value ? Json(*value) : Json(nullptr);
}

Json flagMember(OptionalFlag value) {
    return value ? Json(*value) : Json(nullptr);
}

Json flagTextMember(OptionalFlag value) {
    // Yields JSON strings, not booleans. Example: true gives "true" and none gives "null".
    return value ? (*value ? "true" : "false") : "null";
}

Json listMember(const std::optional<Json> &value) {
    // A value that is not an array, such as an object, is sent as an empty list.
    return value && value->is_array() ? *value : Json::array();
}

Json noAuthorization() {
    return Json::object();
}

Json bearerAuthorization(const QString &access) {
    return schemeAuthorization(u"Bearer"_s, access);
}

Json schemeAuthorization(const QString &scheme, const QString &access) {
    // Example: scheme "Custom" and access "abc" give {"Authorization": "Custom abc"}.
    return Json{{"Authorization", (scheme + u' ' + access).toStdString()}};
}

QString tokenSchemeFor(bool parental) {
    return parental ? u"Custom"_s : u"Bearer"_s;
}

QString tokenScheme(const VTAppState &state) {
    return tokenSchemeFor(state.isParentalMode());
}

namespace {

QCoro::Task<ApiCallResponse> withinSignIn(const SignInEpoch *epoch, QCoro::Task<ApiCallResponse> call) {
    // The epoch is read before the call is awaited, so a sign-in change during the wait is caught.
    // Without an epoch, 0 is stored and never compared.
    const quint64 sentIn = epoch ? epoch->current() : 0;
    ApiCallResponse response = co_await std::move(call);
    // The caller receives the exception instead of the answer, so data from an ended sign-in is
    // not returned.
    if (epoch && epoch->current() != sentIn)
        throw SignInEnded{};
    co_return response;
}

} // namespace

QCoro::Task<ApiCallResponse> getCall(BackendEndpoint backend, QString callName, QString path, Json headers,
                                     Json query, bool cache) {
    // The path is appended to baseUrl as it stands, and the paths passed in start with "/". GET
    // parameters travel in the query, and no body or body type is sent.
    return withinSignIn(backend.epoch,
                        backend.api->makeApiCall(callName, backend.baseUrl + path, ApiCallType::Get,
                                                 std::move(headers), std::move(query), std::nullopt,
                                                 std::nullopt, cache));
}

QCoro::Task<ApiCallResponse> postJsonCall(BackendEndpoint backend, QString callName, QString path,
                                          Json headers, Json body) {
    // The body is serialised here and sent as text with BodyType::JsonBody and an empty query.
    // Caching keeps makeApiCall's default.
    return withinSignIn(
        backend.epoch, backend.api->makeApiCall(callName, backend.baseUrl + path, ApiCallType::Post,
                                                std::move(headers), Json::object(),
                                                QString::fromStdString(writeJson(body)), BodyType::JsonBody));
}

std::optional<Json> readField(const std::optional<Json> &body, std::string_view path) {
    if (!body)
        return std::nullopt;
    Json value = getJsonField(*body, path);
    // A JSON null that is present reads the same as no match.
    if (value.is_null())
        return std::nullopt;
    return value;
}

std::optional<Json> readList(const std::optional<Json> &body, std::string_view path) {
    // A null is no value, so it is not wrapped into a list.
    std::optional<Json> value = readField(body, path);
    // Example: a lone object {..} becomes [{..}], while an array is returned unchanged.
    if (value && !value->is_array())
        value = Json::array({std::move(*value)});
    return value;
}

OptionalFlag readFlag(const std::optional<Json> &body, std::string_view path) {
    const std::optional<Json> value = readField(body, path);
    // A value that is not a boolean, such as the string "true", reads as none.
    if (!value || !value->is_boolean())
        return std::nullopt;
    return value->get<bool>();
}
