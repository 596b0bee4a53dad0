#pragma once

#include "backend/cloud/cloud_account.h"
#include "backend/cloud/cloud_app.h"
#include "vantor/json/json_value.h"

#include <QCoro/QCoroTask>

#include <variant>

// An authentication error with the client's code ("email-already-in-use",
// "INVALID_LOGIN_CREDENTIALS", "network-request-failed" ...) and the service's message.
struct CloudAuthError {
    QString code;
    QString message;
};

// A signed-in account with its short-lived ID token and the refresh token that renews it.
struct CloudSignIn {
    CloudAccount account;
    QString idToken;
    QString refreshToken;
};

struct CloudTokens {
    QString uid;
    QString idToken;
    QString refreshToken;
};

template <typename T> using CloudResult = std::variant<T, CloudAuthError>;

// The cloud account service over its public REST API. Failures come back as values.
class CloudAuthClient {
public:
    explicit CloudAuthClient(const CloudApp &app);

    QCoro::Task<CloudResult<CloudSignIn>> signUp(QString email, QString password);
    QCoro::Task<CloudResult<CloudSignIn>> signInWithPassword(QString email, QString password);
    QCoro::Task<CloudResult<CloudAccount>> lookup(QString idToken);
    QCoro::Task<CloudResult<CloudTokens>> refresh(QString refreshToken);

private:
    QCoro::Task<CloudResult<CloudSignIn>> signInCall(QString method, QString email, QString password);
    QCoro::Task<CloudResult<Json>> post(QString address, Json body);

    const CloudApp &m_app;
};

// The client's error for an answer of the account service (an "error" member with a code such
// as "EMAIL_EXISTS" or "WEAK_PASSWORD : Password should be at least 6 characters").
CloudAuthError cloudAuthErrorFromAnswer(int statusCode, const std::optional<Json> &body);
