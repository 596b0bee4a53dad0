/*
 * Reads and writes single documents of the default database: documentAddress builds the address
 * from the app's options, each call sends the ID token as a bearer header through the app's API
 * manager, and non-2xx answers become readable error text instead of exceptions. Read data stays
 * in the database's form and is not converted here.
 */
#include "backend/cloud/firestore_client.h"

#include "backend/api_requests/api_manager.h"
#include "backend/cloud/firestore_value_json.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

Json bearer(const QString &idToken) {
    return Json{{"Authorization", (u"Bearer "_s + idToken).toStdString()}};
}

// E.g. status 403 with the error message "Missing or insufficient permissions" gives "The users
// document could not be read (status 403): Missing or insufficient permissions"; without a message
// the colon part is left out.
QString failure(const char *what, const ApiCallResponse &response) {
    QString detail;
    if (response.decodedBody && response.decodedBody->is_object() && response.decodedBody->contains("error"))
        detail = jsonTextForm(response.decodedBody->at("error").value("message", Json("")));
    return u"The users document could not be %1 (status %2)%3"_s.arg(QString::fromLatin1(what))
        .arg(response.statusCode)
        .arg(detail.isEmpty() ? QString() : u": "_s + detail);
}

} // namespace

FirestoreClient::FirestoreClient(const CloudApp &app)
    : m_app(app) {}

// For the path "users/abc" the address ends in "/projects/<encoded project
// id>/databases/(default)/documents/users/abc".
QString FirestoreClient::documentAddress(const QString &path) const {
    QString address = m_app.options.documentsBaseUrl + u"/projects/"_s +
                      QString::fromLatin1(QUrl::toPercentEncoding(m_app.options.projectId)) +
                      u"/databases/(default)/documents"_s;
    for (const QString &part : path.split(u'/'))
        address += u'/' + QString::fromLatin1(QUrl::toPercentEncoding(part));
    return address;
}

QCoro::Task<DocumentRead> FirestoreClient::getDocument(QString path, QString idToken) {
    const QString address = documentAddress(path);
    const ApiCallResponse response = co_await m_app.api->makeApiCall(
        u"getDocument"_s, address, ApiCallType::Get, bearer(idToken), Json::object());
    // A missing document is not an error: exists stays false and data stays empty.
    if (response.statusCode == 404)
        co_return DocumentRead{};
    if (response.statusCode < 200 || response.statusCode > 299 || !response.decodedBody ||
        !response.decodedBody->is_object())
        co_return DocumentRead{.error = failure("read", response)};
    const Json &document = *response.decodedBody;
    std::optional<FirestoreData> data =
        firestoreFieldsFromJson(document.contains("fields") ? document.at("fields") : Json::object());
    if (!data)
        co_return DocumentRead{.error = u"The users document holds a value of an unknown kind."_s};
    co_return DocumentRead{.exists = true, .data = std::move(*data)};
}

QCoro::Task<std::optional<QString>> FirestoreClient::setDocument(QString path, FirestoreData data,
                                                                 QString idToken) {
    const Json body{{"fields", firestoreFieldsToJson(data)}};
    const QString address = documentAddress(path);
    const QString text = writeJsonText(body);
    const ApiCallResponse response =
        co_await m_app.api->makeApiCall(u"setDocument"_s, address, ApiCallType::Patch, bearer(idToken),
                                        Json::object(), text, BodyType::JsonBody);
    // Only the status is checked; the answer's body is not read.
    if (response.statusCode < 200 || response.statusCode > 299)
        co_return failure("written", response);
    co_return std::nullopt;
}
