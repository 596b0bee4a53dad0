/*
 * Drives e-mail sign-in, account creation, sign-out and session restore over the cloud auth
 * client. A successful sign-in is published to the user stream, its refresh token is saved, the
 * event is logged, and the account's users document is fetched or created and kept as the current
 * record. Restore shows a remembered account at once and then checks it with the service,
 * re-checking the stream after each await because a sign-in or sign-out can happen meanwhile.
 */
#include "backend/cloud/firebase_auth_manager.h"

#include "backend/analytics/analytics_logger.h"
#include "backend/notices/notice_kind.h"
#include "vantor/snack_bar_service.h"

using namespace Qt::StringLiterals;

namespace {

// The toolkit's default snack-bar time.
constexpr int defaultNoticeMs = 4000;

// Two codes get fixed wording; any other shows the service's message after "Error: ".
QString noticeFor(const CloudAuthError &error) {
    if (error.code == u"email-already-in-use"_s)
        return u"Error: The email is already in use by a different account"_s;
    if (error.code == u"INVALID_LOGIN_CREDENTIALS"_s)
        return u"Error: The supplied auth credential is incorrect, malformed or has expired"_s;
    return u"Error: "_s + error.message;
}

} // namespace

FirebaseAuthManager::FirebaseAuthManager(CloudApp *app, CredentialStore &credentials,
                                         SnackBarService *snackBars, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_sessions(credentials)
    , m_snackBars(snackBars) {
    // Both clients are built together or not at all, so code that finds m_client set may use
    // m_documents.
    if (m_app) {
        m_client.emplace(*m_app);
        m_documents.emplace(*m_app);
    }
}

QCoro::Task<> FirebaseAuthManager::restoreSession() {
    // Nobody, held back for a second: a remembered session read meanwhile replaces it, and a
    // credential store that never answers still lets the splash end.
    m_stream.publish(fromFirebaseUser(std::nullopt));
    if (!m_app)
        co_return;
    const std::optional<CloudSession> session = co_await m_sessions.load();
    // loggedIn() here means a sign-in finished while the store was read; that account wins over
    // the remembered one.
    if (!session || loggedIn())
        co_return;
    m_stream.publish(fromFirebaseUser(CloudAccount{.uid = session->uid, .email = session->email}));
    // The service may have ended the session meanwhile (account deleted or disabled, token
    // revoked); without a connection or on a server fault the remembered account stays.
    CloudResult<CloudTokens> renewed = co_await m_client->refresh(session->refreshToken);
    if (const auto *error = std::get_if<CloudAuthError>(&renewed)) {
        // Only a transport failure or a server fault keeps the account; any other code means the
        // service refused the token.
        const bool refused = error->code != u"network-request-failed"_s && error->code != u"internal-error"_s;
        // The session is dropped only while the remembered account is still the signed-in one, so
        // a sign-in or sign-out made during the refresh is not undone.
        if (refused && loggedIn() && currentUserUid() == session->uid) {
            co_await m_sessions.clear();
            m_stream.publish(fromFirebaseUser(std::nullopt));
        }
        co_return;
    }
    const CloudTokens &tokens = std::get<CloudTokens>(renewed);
    // The same check guards saving the renewed token; an empty token leaves the stored one in
    // place.
    if (!loggedIn() || currentUserUid() != session->uid || tokens.refreshToken.isEmpty())
        co_return;
    CloudSession renewedSession{session->uid, session->email, tokens.refreshToken};
    co_await m_sessions.save(std::move(renewedSession));
}

QCoro::Task<AuthResult> FirebaseAuthManager::signInWithEmail(QString email, QString password,
                                                             AuthErrorNotice notice) {
    return signInOrCreateAccount(false, std::move(email), std::move(password), notice);
}

QCoro::Task<AuthResult> FirebaseAuthManager::createAccountWithEmail(QString email, QString password) {
    return signInOrCreateAccount(true, std::move(email), std::move(password), AuthErrorNotice::Shown);
}

QCoro::Task<AuthResult> FirebaseAuthManager::signInOrCreateAccount(bool create, QString email,
                                                                   QString password, AuthErrorNotice notice) {
    if (!m_client)
        co_return AuthResult{.error = u"The cloud client was not started."_s};
    // Only the e-mail is trimmed; the password is sent as typed.
    email = email.trimmed();
    QCoro::Task<CloudResult<CloudSignIn>> call =
        create ? m_client->signUp(email, password) : m_client->signInWithPassword(email, password);
    CloudResult<CloudSignIn> result = co_await std::move(call);
    if (const auto *error = std::get_if<CloudAuthError>(&result)) {
        if (notice == AuthErrorNotice::Shown)
            showNotice(*error);
        // Both fields are empty: the caller learns of the failure only through the notice, or not
        // at all when notices are hidden.
        co_return AuthResult{};
    }
    const CloudSignIn signIn = std::get<CloudSignIn>(std::move(result));
    const BaseAuthUser user = fromFirebaseUser(signIn.account);
    // The stream is updated before the session is saved and the users document is read, so
    // listeners see the account even if those later steps fail.
    m_stream.publish(user);
    CloudSession session{signIn.account.uid, signIn.account.email, signIn.refreshToken};
    co_await m_sessions.save(std::move(session));
    m_analytics->logFirebaseAuthEvent(signIn.account);
    const UsersRecordResult record =
        co_await maybeCreateUser(*m_documents, signIn.account, signIn.idToken, m_now);
    // The account stays signed in and the previous record is left unchanged.
    if (record.error)
        co_return AuthResult{.user = user, .error = record.error};
    setCurrentUserRecord(record.record);
    co_return AuthResult{.user = user};
}

QCoro::Task<> FirebaseAuthManager::signOut() {
    // Logged first, while the departing account is still the current one for the logger.
    m_analytics->logFirebaseEvent(u"SIGN_OUT"_s);
    co_await m_sessions.clear();
    setCurrentUserRecord(std::nullopt);
    m_stream.publish(fromFirebaseUser(std::nullopt));
}

void FirebaseAuthManager::showNotice(const CloudAuthError &error) {
    if (!m_snackBars)
        return;
    // Dismissing first lets the new notice replace one already on screen.
    m_snackBars->dismiss();
    m_snackBars->show({.text = noticeFor(error),
                       .backgroundColor = noticeColor(NoticeKind::Neutral),
                       .durationMs = defaultNoticeMs});
}

void FirebaseAuthManager::setCurrentUserRecord(std::optional<UsersRecord> record) {
    m_currentUserRecord = std::move(record);
    emit currentUserRecordChanged();
}
