/*
 * Turns a raw HTTP answer into an ApiCallResponse. The Content-Type header is split into a media
 * type and a charset, the body is decoded to text with that charset, and only text that decodes
 * without error is parsed as JSON.
 */
#include "backend/api_requests/api_manager.h"

#include <QStringDecoder>

namespace {

struct MediaType {
    QByteArray type;
    QByteArray charset;
};

MediaType parseContentType(const QByteArray &contentType) {
    const QList<QByteArray> parts = contentType.split(';');
    // An empty header becomes application/octet-stream, which then decodes as Latin-1. Example:
    // 'Application/JSON; Charset="utf-8"' gives type application/json and charset utf-8.
    MediaType result{parts.value(0).trimmed().toLower(), {}};
    if (result.type.isEmpty())
        result.type = "application/octet-stream";
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray part = parts.at(i).trimmed();
        const qsizetype equals = part.indexOf('=');
        // equals > 0 skips parameters that have no name. A later charset parameter overrides an
        // earlier one.
        if (equals > 0 && part.left(equals).trimmed().toLower() == "charset") {
            QByteArray value = part.mid(equals + 1).trimmed();
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            result.charset = value;
        }
    }
    return result;
}

// The body as text by its named charset; JSON without a charset is UTF-8, anything else Latin-1.
std::optional<QString> decodeText(const MediaType &mediaType, const QByteArray &body) {
    QStringDecoder decoder;
    // A default-constructed decoder is invalid, and so is one for an unknown charset name. Either
    // way the fallback below applies.
    if (!mediaType.charset.isEmpty())
        decoder = QStringDecoder(mediaType.charset.constData());
    if (!decoder.isValid())
        decoder = mediaType.charset.isEmpty() && mediaType.type == "application/json"
                      ? QStringDecoder(QStringDecoder::Utf8)
                      : QStringDecoder(QStringDecoder::Latin1);
    QString text = decoder.decode(body);
    // On a decoding error decodedBody is left unset, and no partly decoded text is parsed.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

ApiCallResponse ApiCallResponse::fromHttpResponse(int statusCode, const QByteArray &contentType,
                                                  const QByteArray &body) {
    ApiCallResponse response;
    response.statusCode = statusCode;
    if (const std::optional<QString> text = decodeText(parseContentType(contentType), body))
        response.decodedBody = parseJson(text->toUtf8());
    return response;
}
