/*
 * Keeps one remembered cloud session as JSON text under a single credential-store key: save writes
 * uid, email and refresh token, load parses and checks them, and clear removes the key. An
 * unreachable store is logged once per instance, and no method fails outward.
 */
#include "backend/cloud/cloud_session_store.h"

#include "backend/cloud/json_text.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {
const QString sessionKey = u"cloud_session"_s;
} // namespace

CloudSessionStore::CloudSessionStore(CredentialStore &credentials)
    : m_credentials(credentials) {}

QCoro::Task<std::optional<CloudSession>> CloudSessionStore::load() {
    const CredentialRead read = co_await m_credentials.read(sessionKey);
    if (read.status == CredentialRead::Status::Unavailable)
        reportUnavailable();
    // A missing entry ends here quietly; only an unavailable store was logged above.
    if (read.status != CredentialRead::Status::Found)
        co_return std::nullopt;
    const std::optional<Json> json = parseJson(read.value.toUtf8());
    if (!json || !json->is_object())
        co_return std::nullopt;
    CloudSession session{answerText(*json, "uid"), answerText(*json, "email"),
                         answerText(*json, "refreshToken")};
    // The email may be empty, but without a uid or a refresh token the session cannot be renewed,
    // so it counts as none.
    if (session.uid.isEmpty() || session.refreshToken.isEmpty())
        co_return std::nullopt;
    co_return session;
}

QCoro::Task<> CloudSessionStore::save(CloudSession session) {
    const Json json{{"uid", session.uid.toStdString()},
                    {"email", session.email.toStdString()},
                    {"refreshToken", session.refreshToken.toStdString()}};
    const QString text = writeJsonText(json);
    const bool written = co_await m_credentials.write(sessionKey, text);
    // A failed write is only logged; the sign-in still holds for this run.
    if (!written)
        reportUnavailable();
}

QCoro::Task<> CloudSessionStore::clear() {
    co_await m_credentials.remove(sessionKey);
}

void CloudSessionStore::reportUnavailable() {
    if (m_reportedUnavailable)
        return;
    m_reportedUnavailable = true;
    qDebug().noquote()
        << u"No credential store is available: the cloud sign-in cannot be remembered after this run."_s;
}
