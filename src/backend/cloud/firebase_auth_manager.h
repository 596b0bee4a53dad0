#pragma once

#include "auth/auth_user_stream.h"
#include "auth/cloud_accounts.h"
#include "backend/analytics/analytics_logger.h"
#include "backend/cloud/cloud_auth_client.h"
#include "backend/cloud/cloud_session_store.h"
#include "backend/cloud/firestore_client.h"
#include "backend/cloud/users_record.h"

#include <QObject>

#include <functional>
#include <optional>

class SnackBarService;

// What a sign-in or an account creation gives its caller. After an authentication error (whose
// notice was shown) user is none; any other failure is in error. A users-document error leaves the
// account signed in: user is set and error tells what went wrong.
struct AuthResult {
    std::optional<BaseAuthUser> user{};
    std::optional<QString> error{};
};

// Signs in, creates accounts and signs out with e-mail and password, mirrors the account in the
// signed-in-user stream and remembers the session in the credential store.
class FirebaseAuthManager : public QObject {
    Q_OBJECT

public:
    // app is none when the cloud client could not be started: nobody is ever signed in then.
    FirebaseAuthManager(CloudApp *app, CredentialStore &credentials, SnackBarService *snackBars,
                        QObject *parent = nullptr);
    // Where the sign-in events go; the logger asks this manager for the signed-in account.
    void setAnalytics(const AnalyticsLogger *analytics) { m_analytics = analytics; }

    // The signed-in-user stream; the current user is updated before a sign-in's result is given.
    AuthUserStream &userStream() { return m_stream; }
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    // Reports the account remembered from an earlier run (at once), or nobody (after the hold).
    QCoro::Task<> restoreSession();

    QCoro::Task<AuthResult> signInWithEmail(QString email, QString password,
                                            AuthErrorNotice notice = AuthErrorNotice::Shown);
    QCoro::Task<AuthResult> createAccountWithEmail(QString email, QString password);
    QCoro::Task<> signOut();

    bool loggedIn() const { return m_stream.loggedIn(); }
    QString currentUserUid() const { return m_stream.currentUserUid(); }
    std::optional<QString> currentUserReference() const { return m_stream.currentUserReference(); }
    const std::optional<UsersRecord> &currentUserRecord() const { return m_currentUserRecord; }

signals:
    // The users document of the signed-in account changed (none after a sign-out).
    void currentUserRecordChanged();

private:
    QCoro::Task<AuthResult> signInOrCreateAccount(bool create, QString email, QString password,
                                                  AuthErrorNotice notice);
    void showNotice(const CloudAuthError &error);
    void setCurrentUserRecord(std::optional<UsersRecord> record);

    CloudApp *m_app;
    std::optional<CloudAuthClient> m_client;
    std::optional<FirestoreClient> m_documents;
    CloudSessionStore m_sessions;
    SnackBarService *m_snackBars;
    AuthUserStream m_stream;
    std::optional<UsersRecord> m_currentUserRecord;
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTime(); };
    const AnalyticsLogger *m_analytics = &AnalyticsLogger::collectionOff();
};
