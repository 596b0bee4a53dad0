/*
 * Turns users documents between the database's form and a record, and makes sure a signed-in
 * account has one. fromSnapshot converts read data with mapFromFirestore before
 * getDocumentFromData stores it with its path, and the accessors look fields up by name in that
 * data. createUsersRecordData goes the other way, collecting the given fields in a fixed order and
 * converting them with mapToFirestore. maybeCreateUser reads first and writes only when the
 * document is missing.
 */
#include "backend/cloud/users_record.h"

using namespace Qt::StringLiterals;

namespace {

// Renders one value as readable text by its alternative, recursing into lists and maps; texts are
// not quoted, so a list of the number 1 and the text a prints as [1, a].
QString valueText(const FirestoreValue &value) {
    return std::visit(
        [](const auto &v) -> QString {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>)
                return u"null"_s;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? u"true"_s : u"false"_s;
            else if constexpr (std::is_same_v<T, qint64>)
                return QString::number(v);
            else if constexpr (std::is_same_v<T, double>)
                return decimalText(v);
            else if constexpr (std::is_same_v<T, QString>)
                return v;
            else if constexpr (std::is_same_v<T, QDateTime>)
                return v.toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s);
            else if constexpr (std::is_same_v<T, FirestoreTimestamp>)
                return v.instant.toString(Qt::ISODateWithMs);
            else if constexpr (std::is_same_v<T, LatLng>)
                return v.toString();
            else if constexpr (std::is_same_v<T, FirestoreGeoPoint>)
                return u"GeoPoint(%1, %2)"_s.arg(decimalText(v.latitude), decimalText(v.longitude));
            else if constexpr (std::is_same_v<T, QColor>)
                return v.name(QColor::HexArgb);
            else if constexpr (std::is_same_v<T, FirestoreList>) {
                QStringList items;
                for (const FirestoreValue &item : v)
                    items << valueText(item);
                return u'[' + items.join(u", "_s) + u']';
            } else {
                // Every remaining alternative is iterated as key-value pairs and printed as {key:
                // value, ...} in iteration order.
                QStringList entries;
                for (const auto &[key, item] : v)
                    entries << key + u": "_s + valueText(item);
                return u'{' + entries.join(u", "_s) + u'}';
            }
        },
        value.value);
}

} // namespace

UsersRecord UsersRecord::getDocumentFromData(FirestoreData data, QString reference) {
    UsersRecord record;
    record.m_data = std::move(data);
    record.m_reference = std::move(reference);
    return record;
}

std::optional<UsersRecord> UsersRecord::fromSnapshot(const FirestoreData &databaseData, QString reference) {
    // A conversion failure makes the whole record none rather than a record with a field missing.
    std::optional<FirestoreData> data = mapFromFirestore(databaseData);
    if (!data)
        return std::nullopt;
    return getDocumentFromData(std::move(*data), std::move(reference));
}

std::optional<QString> UsersRecord::text(const QString &field) const {
    // A missing field and a field holding anything but a text both give none.
    const FirestoreValue *value = findField(m_data, field);
    if (const QString *text = value ? value->as<QString>() : nullptr)
        return *text;
    return std::nullopt;
}

std::optional<QDateTime> UsersRecord::createdTime() const {
    const FirestoreValue *value = findField(m_data, u"created_time"_s);
    // Only a value stored as a date-time counts; any other alternative under created_time gives
    // none.
    if (const QDateTime *time = value ? value->as<QDateTime>() : nullptr)
        return *time;
    return std::nullopt;
}

QString UsersRecord::toString() const {
    return u"UsersRecord(reference: "_s + m_reference + u", data: "_s + valueText(FirestoreValue(m_data)) +
           u')';
}

FirestoreData createUsersRecordData(const std::optional<QString> &email,
                                    const std::optional<QString> &displayName,
                                    const std::optional<QString> &photoUrl, const std::optional<QString> &uid,
                                    const std::optional<QDateTime> &createdTime,
                                    const std::optional<QString> &phoneNumber) {
    FirestoreData data;
    // Fields given as none are left out, not written as null, and the order of the calls below
    // fixes the order of the fields in the data.
    auto add = [&data](const char *key, const auto &value) {
        if (value)
            data.emplace_back(QString::fromLatin1(key), FirestoreValue(*value));
    };
    add("email", email);
    add("display_name", displayName);
    add("photo_url", photoUrl);
    add("uid", uid);
    add("created_time", createdTime);
    add("phone_number", phoneNumber);
    // Texts and a date-time need no conversion, so this cannot fail.
    return mapToFirestore(data).value_or(FirestoreData());
}

QCoro::Task<UsersRecordResult> maybeCreateUser(FirestoreClient &documents, CloudAccount account,
                                               QString idToken, std::function<QDateTime()> now) {
    // The same uid always maps to the same path under the users collection.
    const QString reference = UsersRecord::referenceFor(account.uid);
    const DocumentRead existing = co_await documents.getDocument(reference, idToken);
    // A failed read returns here, so it never leads to a write.
    if (existing.error)
        co_return UsersRecordResult{.error = existing.error};
    if (existing.exists) {
        // An existing document is returned as read and never overwritten, even when its fields
        // differ from the account's.
        std::optional<UsersRecord> record = UsersRecord::fromSnapshot(existing.data, reference);
        if (!record)
            co_return UsersRecordResult{.error = u"The users document holds a list of mixed kinds."_s};
        co_return UsersRecordResult{.record = std::move(record)};
    }
    auto present = [](const QString &text) { return text.isEmpty() ? std::nullopt : std::optional(text); };
    // Empty account texts become none and are left out; the uid is passed unwrapped, so it is
    // written even when empty, and now() is called only for a new document.
    FirestoreData data =
        createUsersRecordData(present(account.email), present(account.displayName), present(account.photoUrl),
                              account.uid, now(), present(account.phoneNumber));
    // setDocument reports failure as an error text, and any error returns without a record.
    if (std::optional<QString> error = co_await documents.setDocument(reference, data, idToken))
        co_return UsersRecordResult{.error = error};
    // On success the record is built from the data just written, without reading the document
    // back.
    co_return UsersRecordResult{.record = UsersRecord::getDocumentFromData(std::move(data), reference)};
}
