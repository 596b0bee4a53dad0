#pragma once

#include "vantor/lat_lng.h"

#include <QColor>
#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>
#include <variant>
#include <vector>

// The cloud database's own kinds: an instant and a geographic point.
struct FirestoreTimestamp {
    QDateTime instant; // UTC

    friend bool operator==(const FirestoreTimestamp &, const FirestoreTimestamp &) = default;
};

struct FirestoreGeoPoint {
    double latitude = 0.0;
    double longitude = 0.0;

    friend bool operator==(const FirestoreGeoPoint &, const FirestoreGeoPoint &) = default;
};

struct FirestoreValue;
using FirestoreList = std::vector<FirestoreValue>;
// Document data: text keys in their order.
using FirestoreData = std::vector<std::pair<QString, FirestoreValue>>;

// One value of document data, in the database's form (timestamps, points) or in the
// application's form (date-times, LatLng, colours).
struct FirestoreValue {
    std::variant<std::nullptr_t, bool, qint64, double, QString, QDateTime, FirestoreTimestamp, LatLng,
                 FirestoreGeoPoint, QColor, FirestoreList, FirestoreData>
        value = nullptr;

    FirestoreValue() = default;
    template <typename T>
    requires(!std::is_same_v<std::decay_t<T>, FirestoreValue>) FirestoreValue(T &&v)
        : value(std::forward<T>(v)) {}

    template <typename T> const T *as() const { return std::get_if<T>(&value); }
    template <typename T> bool is() const { return std::holds_alternative<T>(value); }

    friend bool operator==(const FirestoreValue &, const FirestoreValue &) = default;
};

// The value under key, or none.
const FirestoreValue *findField(const FirestoreData &data, const QString &key);
// Replaces the value under key, or appends it.
void setField(FirestoreData &data, const QString &key, FirestoreValue value);

// Folds dotted keys ("a.b") into nested data, in place.
FirestoreData &mergeNestedFields(FirestoreData &data);
// Database form to application form, after folding dotted keys; none when a list mixes kinds
// that decide its conversion. The reserved key "firestoreUtilData" is left out.
std::optional<FirestoreData> mapFromFirestore(FirestoreData data);
// Application form to database form (date-times stay; the transport writes them as timestamps).
std::optional<FirestoreData> mapToFirestore(const FirestoreData &data);

LatLng toLatLng(const FirestoreGeoPoint &point);
FirestoreGeoPoint toGeoPoint(const LatLng &point);

// The function's result, or none when it fails.
template <typename F> auto safeGet(F function) -> std::optional<decltype(function())> {
    try {
        return function();
    } catch (...) {
        return std::nullopt;
    }
}
