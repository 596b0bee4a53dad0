#pragma once

#include "vantor/json/json_value.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QString>

#include <chrono>
#include <cstddef>
#include <optional>
#include <unordered_map>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QUrl;

// Members are spelled in mixed case because Windows headers define DELETE as a macro; the text
// forms keep the upper-case names. JsonBody is "BodyType.JSON" (Json names the value type).
enum class ApiCallType { Get, Post, Delete, Put, Patch };
enum class BodyType { JsonBody, Text, XWwwFormUrlEncoded, Multipart, None };

QString apiCallTypeName(ApiCallType type); // "GET"
QString apiCallTypeText(ApiCallType type); // "ApiCallType.GET"
QString bodyTypeText(BodyType type);       // "BodyType.JSON"

// One call as the call class described it; only used as the key of the answer cache.
struct ApiCallOptions {
    QString callName;
    ApiCallType callType = ApiCallType::Get;
    QString apiUrl;
    Json headers = Json::object();
    Json params = Json::object();
    std::optional<BodyType> bodyType{};
    std::optional<QString> body{};
    bool cache = false;

    // Maps compare by content in any key order; equal records hash alike.
    bool operator==(const ApiCallOptions &other) const;
    std::size_t hash() const;
};

struct ApiCallOptionsHash {
    std::size_t operator()(const ApiCallOptions &options) const { return options.hash(); }
};

struct ApiCallResponse {
    // None when the answer was not JSON text, could not be decoded, or no answer came.
    std::optional<Json> decodedBody;
    // The HTTP status, or -1 when there was no HTTP answer at all.
    int statusCode = -1;

    // A call has succeeded when its status lies from 200 to 299.
    bool succeeded() const { return statusCode >= 200 && statusCode <= 299; }

    static ApiCallResponse fromHttpResponse(int statusCode, const QByteArray &contentType,
                                            const QByteArray &body);
};

// The single way REST traffic leaves the program. It never fails towards its caller: whatever goes
// wrong on the way ends as the status -1. It knows nothing about tokens, schemes or paths.
class ApiManager {
public:
    static constexpr std::chrono::milliseconds defaultTransferTimeout{30000};

    explicit ApiManager(QNetworkAccessManager &network);

    void setTransferTimeout(std::chrono::milliseconds timeout) { m_transferTimeout = timeout; }

    // headers and params are JSON objects; their key order is the order sent.
    QCoro::Task<ApiCallResponse> makeApiCall(QString callName, QString apiUrl, ApiCallType callType,
                                             Json headers, Json params,
                                             std::optional<QString> body = std::nullopt,
                                             std::optional<BodyType> bodyType = std::nullopt,
                                             bool cache = false);

    // "key=value&..." in the map's order, URI-component encoded; a none value is "null".
    static QString asQueryParams(const Json &params);
    // Every key and value as text (none as "null").
    static QList<QPair<QString, QString>> toStringMap(const Json &map);
    // The body to send for a kind; adds the content type to headers where the caller set none (a
    // multipart body always sets its own, which names its boundary).
    static std::optional<QByteArray> createBody(Json &headers, const Json &params,
                                                const std::optional<QString> &body,
                                                std::optional<BodyType> bodyType);

private:
    QCoro::Task<ApiCallResponse> send(ApiCallOptions options);
    QCoro::Task<ApiCallResponse> urlRequest(ApiCallType callType, QString apiUrl, Json headers, Json params);
    QCoro::Task<ApiCallResponse> requestWithBody(ApiCallType callType, QString apiUrl, Json headers,
                                                 Json params, std::optional<QString> body,
                                                 std::optional<BodyType> bodyType);
    QNetworkRequest prepareRequest(const QUrl &url, const Json &headers) const;
    static QCoro::Task<ApiCallResponse> awaitAnswer(QNetworkReply *reply);

    QNetworkAccessManager &m_network;
    std::chrono::milliseconds m_transferTimeout = defaultTransferTimeout;
    std::unordered_map<ApiCallOptions, ApiCallResponse, ApiCallOptionsHash> m_apiCache;
};
