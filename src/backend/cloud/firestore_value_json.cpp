/*
 * Translates document data to and from the document REST API's JSON, where each value is an object
 * with one member naming its kind. valueToJson and firestoreFieldsToJson write every variant kind;
 * valueFromJson and firestoreFieldsFromJson read them back into the database's form, recursing
 * through arrays and maps, and any unreadable value makes the whole read none.
 */
#include "backend/cloud/firestore_value_json.h"

using namespace Qt::StringLiterals;

namespace {

// Both QDateTime and FirestoreTimestamp are written through this, as UTC ISO text with
// milliseconds whatever the time's own zone.
std::string timestampText(const QDateTime &instant) {
    return instant.toUTC().toString(Qt::ISODateWithMs).toStdString();
}

Json valueToJson(const FirestoreValue &value) {
    return std::visit(
        [](const auto &v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>)
                return Json{{"nullValue", nullptr}};
            else if constexpr (std::is_same_v<T, bool>)
                return Json{{"booleanValue", v}};
            else if constexpr (std::is_same_v<T, qint64>)
                return Json{{"integerValue", std::to_string(v)}};
            else if constexpr (std::is_same_v<T, double>)
                return Json{{"doubleValue", v}};
            else if constexpr (std::is_same_v<T, QString>)
                return Json{{"stringValue", v.toStdString()}};
            else if constexpr (std::is_same_v<T, QDateTime>)
                return Json{{"timestampValue", timestampText(v)}};
            else if constexpr (std::is_same_v<T, FirestoreTimestamp>)
                return Json{{"timestampValue", timestampText(v.instant)}};
            else if constexpr (std::is_same_v<T, FirestoreGeoPoint>)
                return Json{{"geoPointValue", {{"latitude", v.latitude}, {"longitude", v.longitude}}}};
            else if constexpr (std::is_same_v<T, FirestoreList>) {
                Json values = Json::array();
                for (const FirestoreValue &item : v)
                    values.push_back(valueToJson(item));
                return Json{{"arrayValue", {{"values", values}}}};
            } else if constexpr (std::is_same_v<T, FirestoreData>)
                return Json{{"mapValue", {{"fields", firestoreFieldsToJson(v)}}}};
            else // LatLng and QColor belong to the application's form only.
                return Json{{"nullValue", nullptr}};
        },
        value.value);
}

std::optional<double> numberIn(const Json &value) {
    if (value.is_number())
        return value.get<double>();
    return std::nullopt;
}

std::optional<FirestoreValue> valueFromJson(const Json &json) {
    // Anything but an object with exactly one member is unreadable, e.g. {"stringValue": "a",
    // "nullValue": null} gives none.
    if (!json.is_object() || json.size() != 1)
        return std::nullopt;
    const std::string &kind = json.begin().key();
    const Json &v = json.begin().value();
    if (kind == "nullValue")
        return FirestoreValue();
    if (kind == "booleanValue" && v.is_boolean())
        return FirestoreValue(v.get<bool>());
    // The integer is accepted as text or as a JSON integer; text that does not parse as a 64-bit
    // number, such as "12x", gives none.
    if (kind == "integerValue" && (v.is_string() || v.is_number_integer())) {
        bool ok = true;
        const qint64 number =
            v.is_string() ? QString::fromStdString(v.get<std::string>()).toLongLong(&ok) : v.get<qint64>();
        return ok ? std::optional(FirestoreValue(number)) : std::nullopt;
    }
    if (kind == "doubleValue" && v.is_number())
        return FirestoreValue(v.get<double>());
    if (kind == "stringValue" && v.is_string())
        return FirestoreValue(QString::fromStdString(v.get<std::string>()));
    // The instant is normalized to UTC, so the offset written in the text does not survive.
    if (kind == "timestampValue" && v.is_string()) {
        const QDateTime instant =
            QDateTime::fromString(QString::fromStdString(v.get<std::string>()), Qt::ISODateWithMs);
        return instant.isValid() ? std::optional(FirestoreValue(FirestoreTimestamp{instant.toUTC()}))
                                 : std::nullopt;
    }
    if (kind == "geoPointValue" && v.is_object()) {
        // A missing coordinate reads as 0.0, while one that is present but not a number gives
        // none.
        const auto latitude = numberIn(v.value("latitude", Json(0.0)));
        const auto longitude = numberIn(v.value("longitude", Json(0.0)));
        if (!latitude || !longitude)
            return std::nullopt;
        return FirestoreValue(FirestoreGeoPoint{*latitude, *longitude});
    }
    if (kind == "arrayValue" && v.is_object()) {
        FirestoreList list;
        const auto values = v.find("values");
        // An array without a values member reads as an empty list.
        if (values != v.end()) {
            if (!values->is_array())
                return std::nullopt;
            for (const Json &item : *values) {
                std::optional<FirestoreValue> one = valueFromJson(item);
                if (!one)
                    return std::nullopt;
                list.push_back(std::move(*one));
            }
        }
        return FirestoreValue(std::move(list));
    }
    if (kind == "mapValue" && v.is_object()) {
        const auto fields = v.find("fields");
        // Likewise a map without fields reads as empty data.
        std::optional<FirestoreData> data =
            fields == v.end() ? std::optional(FirestoreData()) : firestoreFieldsFromJson(*fields);
        return data ? std::optional(FirestoreValue(std::move(*data))) : std::nullopt;
    }
    // An unknown kind, or a known kind holding the wrong JSON type such as a booleanValue with
    // text, gives none.
    return std::nullopt;
}

} // namespace

Json firestoreFieldsToJson(const FirestoreData &data) {
    Json fields = Json::object();
    for (const auto &[key, value] : data)
        fields[key.toStdString()] = valueToJson(value);
    return fields;
}

std::optional<FirestoreData> firestoreFieldsFromJson(const Json &fields) {
    if (!fields.is_object())
        return std::nullopt;
    FirestoreData data;
    for (const auto &[key, value] : fields.items()) {
        std::optional<FirestoreValue> one = valueFromJson(value);
        if (!one)
            return std::nullopt;
        data.emplace_back(QString::fromStdString(key), std::move(*one));
    }
    return data;
}
