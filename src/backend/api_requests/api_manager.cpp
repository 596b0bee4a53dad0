/*
 * Sends every REST request of the program through one QNetworkAccessManager and turns each answer
 * into an ApiCallResponse. makeApiCall first consults an in-memory answer cache keyed by the whole
 * call description, then send picks a path: GET and DELETE go through urlRequest, which appends
 * params as a query string, and every other method goes through requestWithBody, which encodes a
 * given text or the params as JSON, plain text, form or multipart and sets the content type. Both
 * paths build the request in prepareRequest and wait in awaitAnswer, which owns the reply and
 * frees it later. Any exception on the way, such as an address that does not parse, ends as an
 * empty response with status -1.
 */
#include "backend/api_requests/api_manager.h"

#include "backend/api_requests/single_send_body.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The URI-component set: letters, digits and - _ . ! ~ * ' ( ) stay, all else is UTF-8 %XX.
QString encodeComponent(const QString &text) {
    // Example: "a b&c" becomes a%20b%26c, while "it's(ok)" keeps its quote and brackets because
    // they are listed as characters not to encode.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!~*'()"));
}

QByteArray formEncode(const QString &text) {
    // Star and space are left out of percent encoding so that each space can then turn into '+';
    // "a b*" gives a+b*, while a literal '+' in the text is sent as %2B.
    return QUrl::toPercentEncoding(text, "* ").replace(' ', '+');
}

QByteArray formBody(const Json &params) {
    QByteArray out;
    // Pairs are joined with & in the order toStringMap yields; an empty or non-object params gives
    // an empty body.
    for (const auto &[key, value] : ApiManager::toStringMap(params)) {
        if (!out.isEmpty())
            out += '&';
        out += formEncode(key) + '=' + formEncode(value);
    }
    return out;
}

QByteArray multipartBody(const Json &params, const QByteArray &boundary) {
    QByteArray out;
    // Each field becomes its own part carrying only a Content-Disposition header, with key and
    // value written as UTF-8; the closing boundary line ending in -- is appended even when there
    // are no fields.
    for (const auto &[key, value] : ApiManager::toStringMap(params))
        out += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + key.toUtf8() + "\"\r\n\r\n" +
               value.toUtf8() + "\r\n";
    return out + "--" + boundary + "--\r\n";
}

std::optional<std::string> contentTypeKey(const Json &headers) {
    // Header names match case-insensitively and the caller's own spelling is returned, so later
    // writes replace that entry instead of adding a second content type.
    for (const auto &item : headers.items())
        if (QString::fromStdString(item.key()).toLower() == u"content-type"_s)
            return item.key();
    return std::nullopt;
}

// A text body always travels as UTF-8, and the content type says so.
void ensureUtf8Charset(Json &headers) {
    const std::optional<std::string> key = contentTypeKey(headers);
    if (!key)
        return;
    // Example: "application/json" becomes "application/json; charset=utf-8", while a value that
    // already names any charset is written back unchanged.
    QString value = jsonTextForm(headers.at(*key));
    if (!value.contains(u"charset="_s, Qt::CaseInsensitive))
        value += u"; charset=utf-8"_s;
    headers[*key] = value.toStdString();
}

QUrl parseUrl(const QString &text) {
    // StrictMode parsing of the encoded form, plus a rejection of a missing scheme or host; the
    // throw reaches the try in makeApiCall, which turns it into status -1.
    QUrl url = QUrl::fromEncoded(text.toUtf8(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        throw std::invalid_argument("address does not parse");
    return url;
}

bool isCacheable(const ApiCallResponse &response) {
    // Only 2xx answers with a decoded body qualify, so a 2xx answer that was not JSON is fetched
    // again on the next call.
    return response.succeeded() && response.decodedBody.has_value();
}

} // namespace

ApiManager::ApiManager(QNetworkAccessManager &network)
    : m_network(network) {}

QString ApiManager::asQueryParams(const Json &params) {
    // Example: {"q":"a b","t":"x"} gives q=a%20b&t=x.
    QStringList entries;
    for (const auto &[key, value] : toStringMap(params))
        entries.append(encodeComponent(key) + u'=' + encodeComponent(value));
    return entries.join(u'&');
}

QList<QPair<QString, QString>> ApiManager::toStringMap(const Json &map) {
    QList<QPair<QString, QString>> result;
    // A non-object such as an array, a number or null yields no pairs, so it behaves like an empty
    // map.
    if (!map.is_object())
        return result;
    for (const auto &item : map.items())
        result.append({QString::fromStdString(item.key()), jsonTextForm(item.value())});
    return result;
}

std::optional<QByteArray> ApiManager::createBody(Json &headers, const Json &params,
                                                 const std::optional<QString> &body,
                                                 std::optional<BodyType> bodyType) {
    std::optional<QByteArray> data;
    const char *contentType = nullptr;
    // An absent body kind counts as None and yields no body at all.
    switch (bodyType.value_or(BodyType::None)) {
    case BodyType::JsonBody:
    case BodyType::Text:
        // A given text body wins over params for the JSON and text kinds; params are serialised as
        // JSON only when no text was given.
        data = body ? body->toUtf8() : QByteArray::fromStdString(writeJson(params));
        contentType = bodyType == BodyType::JsonBody ? "application/json" : "text/plain";
        break;
    case BodyType::XWwwFormUrlEncoded:
        data = formBody(params);
        contentType = "application/x-www-form-urlencoded";
        break;
    case BodyType::Multipart: {
        // A random boundary: no value holds it by chance. The content type must name it.
        const QByteArray boundary = "tafelo-" + QUuid::createUuid().toByteArray(QUuid::Id128);
        // The boundary-naming type replaces any content type the caller set, since a caller's
        // value could not name this fresh boundary; the early return also skips the charset step.
        headers[contentTypeKey(headers).value_or("Content-Type")] =
            "multipart/form-data; boundary=" + boundary.toStdString();
        return multipartBody(params, boundary);
    }
    case BodyType::None:
        return std::nullopt;
    }
    // The JSON, text and form kinds add their default type only when the caller gave none, and all
    // three then get the charset suffix.
    if (!contentTypeKey(headers))
        headers["Content-Type"] = contentType;
    ensureUtf8Charset(headers);
    return data;
}

QCoro::Task<ApiCallResponse> ApiManager::makeApiCall(QString callName, QString apiUrl, ApiCallType callType,
                                                     Json headers, Json params, std::optional<QString> body,
                                                     std::optional<BodyType> bodyType, bool cache) {
    // Every argument, including headers, params and body, is part of the cache key, so a call that
    // differs in any of them misses the cache.
    ApiCallOptions options{callName, callType, apiUrl, headers, params, bodyType, body, cache};
    if (cache) {
        const auto cached = m_apiCache.find(options);
        // A copy: QCoro moves from an lvalue handed to co_return, which would empty the cache.
        if (cached != m_apiCache.end())
            co_return ApiCallResponse(cached->second);
    }
    ApiCallResponse response;
    try {
        // Any exception from address parsing or the network wait is swallowed here; the default
        // response has status -1 and no body.
        response = co_await send(options);
    } catch (...) {
        co_return ApiCallResponse{};
    }
    // Only a good answer is kept: a failed first answer must not stand for the rest of the run.
    if (cache && isCacheable(response))
        m_apiCache.insert_or_assign(std::move(options), response);
    co_return response;
}

QCoro::Task<ApiCallResponse> ApiManager::send(ApiCallOptions options) {
    QString address = options.apiUrl;
    if (!address.startsWith(u"http"_s))
        address.prepend(u"https://"_s);
    // GET and DELETE never carry a body: body and bodyType are ignored for them and params become
    // the query instead.
    if (options.callType == ApiCallType::Get || options.callType == ApiCallType::Delete)
        co_return co_await urlRequest(options.callType, address, options.headers, options.params);
    co_return co_await requestWithBody(options.callType, address, options.headers, options.params,
                                       options.body, options.bodyType);
}

QCoro::Task<ApiCallResponse> ApiManager::urlRequest(ApiCallType callType, QString apiUrl, Json headers,
                                                    Json params) {
    if (params.is_object() && !params.empty()) {
        // An address that already has a query gets & instead of ?, so /x?a=1 with {"b":"2"}
        // becomes /x?a=1&b=2.
        const bool hasQuery = !QUrlQuery(QUrl(apiUrl)).queryItems().isEmpty();
        apiUrl += (hasQuery ? u"&"_s : u"?"_s) + asQueryParams(params);
    }
    const QNetworkRequest request = prepareRequest(parseUrl(apiUrl), headers);
    QNetworkReply *reply =
        callType == ApiCallType::Delete ? m_network.deleteResource(request) : m_network.get(request);
    co_return co_await awaitAnswer(reply);
}

QCoro::Task<ApiCallResponse> ApiManager::requestWithBody(ApiCallType callType, QString apiUrl, Json headers,
                                                         Json params, std::optional<QString> body,
                                                         std::optional<BodyType> bodyType) {
    // createBody may add or rewrite the content type in this local copy of the headers before they
    // become request headers.
    const std::optional<QByteArray> data = createBody(headers, params, body, bodyType);
    const QNetworkRequest request = prepareRequest(parseUrl(apiUrl), headers);
    // The body device is built even for the None kind, as an empty array, and is sent with the
    // method's upper-case name as the verb.
    auto *sent = new SingleSendBody(data.value_or(QByteArray()));
    QNetworkReply *reply = m_network.sendCustomRequest(request, apiCallTypeName(callType).toLatin1(), sent);
    // Parenting the device to the reply ties its lifetime to the reply, which awaitAnswer deletes
    // later.
    sent->setParent(reply);
    co_return co_await awaitAnswer(reply);
}

QNetworkRequest ApiManager::prepareRequest(const QUrl &url, const Json &headers) const {
    QNetworkRequest request(url);
    for (const auto &[name, value] : toStringMap(headers))
        request.setRawHeader(name.toUtf8(), value.toUtf8());
    // An Authorization header must never follow a redirect to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // Cookies are neither loaded from nor saved to the manager's jar, so each call carries only
    // the headers set here.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // The millisecond count is cast to int; without setTransferTimeout it is 30000, that is 30
    // seconds.
    request.setTransferTimeout(int(m_transferTimeout.count()));
    return request;
}

QCoro::Task<ApiCallResponse> ApiManager::awaitAnswer(QNetworkReply *reply) {
    // The deleter calls deleteLater instead of delete, so the reply is freed from the event loop
    // after this coroutine ends, on every exit path including the early return.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owner(
        reply, [](QNetworkReply *r) { r->deleteLater(); });
    // Resumes when the reply has finished, whether with an answer or with an error.
    co_await reply;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No HTTP status means no answer arrived at all, for example a refused connection or a
    // timeout, and that becomes the -1 response; an HTTP error status still goes on to be decoded.
    if (!status.isValid())
        co_return ApiCallResponse{};
    co_return ApiCallResponse::fromHttpResponse(status.toInt(), reply->rawHeader("Content-Type"),
                                                reply->readAll());
}
