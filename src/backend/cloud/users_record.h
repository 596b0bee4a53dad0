#pragma once

#include "backend/cloud/cloud_account.h"
#include "backend/cloud/firestore_client.h"
#include "backend/cloud/firestore_value.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// A users document as the application reads it: its data in the application's form and its path.
class UsersRecord {
public:
    static inline const QString collection = QStringLiteral("users");

    // The record of data already in the application's form.
    static UsersRecord getDocumentFromData(FirestoreData data, QString reference);
    // The record of a read document; none when its data cannot be converted.
    static std::optional<UsersRecord> fromSnapshot(const FirestoreData &databaseData, QString reference);
    static QString referenceFor(const QString &uid) { return collection + u'/' + uid; }

    const FirestoreData &data() const { return m_data; }
    const QString &reference() const { return m_reference; }

    std::optional<QString> email() const { return text(QStringLiteral("email")); }
    std::optional<QString> displayName() const { return text(QStringLiteral("display_name")); }
    std::optional<QString> photoUrl() const { return text(QStringLiteral("photo_url")); }
    std::optional<QString> uid() const { return text(QStringLiteral("uid")); }
    std::optional<QDateTime> createdTime() const;
    std::optional<QString> phoneNumber() const { return text(QStringLiteral("phone_number")); }

    QString toString() const;
    friend bool operator==(const UsersRecord &a, const UsersRecord &b) {
        return a.m_reference == b.m_reference;
    }

private:
    std::optional<QString> text(const QString &field) const;

    FirestoreData m_data;
    QString m_reference;
};

inline size_t qHash(const UsersRecord &record, size_t seed = 0) {
    return qHash(record.reference(), seed);
}

// The data of a users document in the database's form: the given fields in order, none left out.
FirestoreData createUsersRecordData(const std::optional<QString> &email,
                                    const std::optional<QString> &displayName,
                                    const std::optional<QString> &photoUrl, const std::optional<QString> &uid,
                                    const std::optional<QDateTime> &createdTime,
                                    const std::optional<QString> &phoneNumber);

struct UsersRecordResult {
    std::optional<UsersRecord> record{};
    std::optional<QString> error{};
};

// Makes sure the account's users document exists: an existing one is read and never changed, a
// missing one is written once with the account's values and now() as its creation time.
QCoro::Task<UsersRecordResult> maybeCreateUser(FirestoreClient &documents, CloudAccount account,
                                               QString idToken, std::function<QDateTime()> now);
