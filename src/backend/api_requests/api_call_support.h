#pragma once

#include "backend/api_requests/api_manager.h"
#include "vantor/sign_in_epoch.h"

#include <build_config.h>

#include <QString>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <variant>

class VTAppState;

// Where the call classes send their requests: the transport and the backend's base address
// (scheme and host). Tests pass a loopback address. With an epoch, an answer that arrives after
// the sign-in it was sent under has ended throws SignInEnded instead of being returned.
struct BackendEndpoint {
    ApiManager *api = nullptr;
    QString baseUrl = QString::fromLatin1(BuildConfig::backendHost);
    const SignInEpoch *epoch = nullptr;
};

using OptionalText = std::optional<QString>;
using OptionalNumber = std::optional<qint64>;
using OptionalFlag = std::optional<bool>;

// Body members by kind. A text that is none travels as the text "null", a number or flag that is
// none as JSON null, a flag as text as "true"/"false"/"null", a list that is none or no list as [].
Json textMember(const OptionalText &value);
Json numberMember(OptionalNumber value);
Json flagMember(OptionalFlag value);
Json flagTextMember(OptionalFlag value);
Json listMember(const std::optional<Json> &value);

Json noAuthorization();
Json bearerAuthorization(const QString &access);
Json schemeAuthorization(const QString &scheme, const QString &access);

// The scheme the reads of school data send the access token under: "Custom" for a parent's
// token, "Bearer" for a student's; tokenScheme asks the store's parental mode.
QString tokenSchemeFor(bool parental);
QString tokenScheme(const VTAppState &state);

QCoro::Task<ApiCallResponse> getCall(BackendEndpoint backend, QString callName, QString path, Json headers,
                                     Json query = Json::object(), bool cache = false);
QCoro::Task<ApiCallResponse> postJsonCall(BackendEndpoint backend, QString callName, QString path,
                                          Json headers, Json body);

// Reads of fixed JSONPaths in an answer body; no match or a null value reads as none.
std::optional<Json> readField(const std::optional<Json> &body, std::string_view path);
// A single value that is not a list becomes a one-item list.
std::optional<Json> readList(const std::optional<Json> &body, std::string_view path);
OptionalFlag readFlag(const std::optional<Json> &body, std::string_view path);
