#pragma once

#include "dev_request.h"
#include "token_store.h"

#include <QHash>

// The cloud services the program uses, as their REST APIs answer: account sign-up, password
// sign-in, lookup and token refresh, and the users documents of the document API.
class CloudApi {
public:
    explicit CloudApi(TokenStore::Clock clock);

    static bool handles(const QString &path);
    DevReply handle(const DevRequest &request);

    // Users documents by path ("users/<uid>") in the document API's value JSON.
    const QHash<QString, Json> &documents() const { return m_documents; }
    int documentWrites() const { return m_documentWrites; }

    // Accounts, tokens and documents, to be kept between runs. restore throws a std::exception when
    // the value has another shape.
    Json toJson() const;
    void restore(const Json &cloud);

private:
    struct Account {
        QString uid;
        QString email;
        QByteArray salt;
        QByteArray passwordHash;
        qint64 createdAt = 0;
        qint64 lastLoginAt = 0;
    };

    DevReply signUp(const Json &body);
    DevReply signIn(const Json &body);
    DevReply lookup(const Json &body);
    DevReply refresh(const Json &body);
    DevReply document(const DevRequest &request, const QString &path);
    Json tokensFor(Account &account);
    qint64 now() const;

    TokenStore::Clock m_clock;
    QHash<QString, Account> m_accounts;      // by lower-case e-mail
    QHash<QString, QString> m_idTokens;      // token → uid
    QHash<QString, QString> m_refreshTokens; // token → uid
    QHash<QString, Json> m_documents;
    int m_documentWrites = 0;
};
