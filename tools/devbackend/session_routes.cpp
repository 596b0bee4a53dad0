/*
 * Handles sign-in and session upkeep. It checks student and parent credentials against
 * `m_state.student` and the parent account, and issues, renews or revokes tokens through
 * `m_tokens`. It also serves the school list, registers push device ids and compares the client's
 * version with the build version.
 */
#include "school_api.h"

#include <build_config.h>

#include <QVersionNumber>

using namespace Qt::StringLiterals;

namespace {
bool sameAddress(const std::optional<QString> &typed, const QString &known) {
    return typed && typed->compare(known, Qt::CaseInsensitive) == 0;
}
} // namespace

DevReply SchoolApi::login(const DevRequest &, const Json &body, Session) {
    const StudentAccount &student = m_state.student;
    // School and password must match exactly, with case counting. A missing or non-string member
    // gives none, which never equals a stored value.
    if (textIn(body, "school") != student.school || !sameAddress(textIn(body, "username"), student.email) ||
        textIn(body, "password") != student.password)
        return message(401, "Benutzername oder Passwort falsch");
    // This route always opens a student session; parents sign in through `parentLogin`.
    const TokenStore::Issued issued = m_tokens.signIn(SessionKind::Student);
    return {200, Json{{"access", issued.access.toStdString()},
                      {"refresh", issued.refresh.toStdString()},
                      {"isNewUser", false}}};
}

DevReply SchoolApi::refreshToken(const DevRequest &, const Json &body, Session) {
    // A missing refresh member is passed on as an empty string.
    const std::optional<QString> access = m_tokens.renew(textIn(body, "refresh").value_or(QString()));
    if (!access)
        return {401, Json{{"detail", "Refresh-Token ungültig"}}};
    return {200, Json{{"access", access->toStdString()}}};
}

DevReply SchoolApi::logout(const DevRequest &, const Json &body, Session) {
    // `revoke` is called even when the body names no tokens, with empty strings in their place,
    // and logout always answers 200.
    m_tokens.revoke(textIn(body, "access").value_or(QString()), textIn(body, "refresh").value_or(QString()));
    // Every stored device id equal to the given push token is dropped.
    if (const std::optional<QString> device = textIn(body, "fcmToken")) {
        Json remaining = Json::array();
        for (const Json &id : m_state.deviceIds)
            if (id != device->toStdString())
                remaining.push_back(id);
        m_state.deviceIds = remaining;
    }
    return {200, Json::object()};
}

DevReply SchoolApi::verifyEmail(const DevRequest &, const Json &body, Session) {
    const std::optional<QString> email = textIn(body, "email");
    if (!email)
        return message(400, "E-Mail fehlt");
    // On a case-insensitive match, the stored spelling is returned; otherwise the typed address is
    // echoed back.
    const QString known = sameAddress(email, m_state.student.email) ? m_state.student.email : *email;
    return {200, Json{{"email", known.toStdString()}}};
}

DevReply SchoolApi::parentLogin(const DevRequest &, const Json &body, Session) {
    const std::optional<Json> &account = m_state.parentAccount;
    // Needs an existing parent account. The code is compared as text with the stored number, so a
    // stored 123456 needs the string "123456", and a JSON number fails because `textIn` only reads
    // strings.
    const bool matches = account && textIn(body, "school") == m_state.student.school &&
                         sameAddress(textIn(body, "email"), m_state.student.email) &&
                         textIn(body, "code") == QString::number(account->at("code").get<qint64>());
    if (!matches)
        return message(401, "E-Mail oder Code ist falsch");
    // Only the access token of the new parent session is returned.
    return {200, Json{{"token", m_tokens.signIn(SessionKind::Parent).access.toStdString()}}};
}

DevReply SchoolApi::schools(const DevRequest &, const Json &, Session) {
    Json list = Json::array();
    for (const QString &name : m_state.schools)
        list.push_back(Json{{"name", name.toStdString()}});
    return {200, Json{{"schools", list}}};
}

DevReply SchoolApi::deviceId(const DevRequest &, const Json &body, Session) {
    const std::optional<QString> id = textIn(body, "deviceId");
    // `isAndroid` must be present as a boolean, but its value is not used. An id that is already
    // stored is not added twice.
    if (!id || !flagIn(body, "isAndroid"))
        return message(400, "Geräte-ID fehlt");
    if (std::find(m_state.deviceIds.begin(), m_state.deviceIds.end(), Json(id->toStdString())) ==
        m_state.deviceIds.end())
        m_state.deviceIds.push_back(id->toStdString());
    return {200, Json::object()};
}

DevReply SchoolApi::updateCheck(const DevRequest &request, const Json &, Session) {
    // A missing version gives an empty string, which parses to a null version and gets 400.
    const QVersionNumber version = QVersionNumber::fromString(request.query.queryItemValue(u"version"_s));
    if (version.isNull())
        return message(400, "Version fehlt");
    const QVersionNumber latest = QVersionNumber::fromString(QString::fromLatin1(BuildConfig::versionText));
    // For example, with a build version of 1.2.0, client "1.1" gets `isUpdateSoon` true and
    // `isUpdateRequired` false, while "0.9" gets both true.
    return {200, Json{{"isUpdateSoon", version < latest},
                      {"isUpdateRequired", version < QVersionNumber(1, 0, 0)}}};
}
