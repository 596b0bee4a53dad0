/*
 * Converts document data between the database's form and the application's form, and folds dotted
 * keys into nested maps. Each value passes through a fixed list of steps in runSteps, where a step
 * converts its kind, passes the value on unchanged, or fails, and one failure makes the whole data
 * none. Nested maps and lists of maps recurse through mapFromFirestore or mapToFirestore, so the
 * reserved key is dropped at every level.
 */
#include "backend/cloud/firestore_value.h"

#include "vantor/nav/css_color.h"

using namespace Qt::StringLiterals;

namespace {

const QString utilDataKey = u"firestoreUtilData"_s;

// One conversion step of a value: the converted value, the value unchanged when the step does not
// apply, or none when the value is of a kind the step cannot take.
using Step = std::optional<FirestoreValue> (*)(const FirestoreValue &);

// A non-empty list whose first item has kind T: every item converted by convert, or none when an
// item has another kind.
template <typename T, typename Convert>
std::optional<FirestoreValue> convertList(const FirestoreValue &value, Convert convert) {
    // An empty list, or one whose first item is another kind, passes on unchanged; e.g.
    // [timestamp, timestamp] becomes two local date-times, while [timestamp, 5] fails the whole
    // conversion.
    const FirestoreList *list = value.as<FirestoreList>();
    if (!list || list->empty() || !list->front().is<T>())
        return value;
    FirestoreList converted;
    for (const FirestoreValue &item : *list) {
        const T *typed = item.as<T>();
        if (!typed)
            return std::nullopt;
        std::optional<FirestoreValue> one = convert(*typed);
        if (!one)
            return std::nullopt;
        converted.push_back(std::move(*one));
    }
    return FirestoreValue(std::move(converted));
}

template <typename T, typename Convert>
std::optional<FirestoreValue> convertOne(const FirestoreValue &value, Convert convert) {
    if (const T *typed = value.as<T>())
        return convert(*typed);
    return value;
}

// Each step works on the previous step's output, so a value converted early is seen by later steps
// only as its new kind.
std::optional<FirestoreValue> runSteps(FirestoreValue value, std::initializer_list<Step> steps) {
    for (Step step : steps) {
        std::optional<FirestoreValue> next = step(value);
        if (!next)
            return std::nullopt;
        value = std::move(*next);
    }
    return value;
}

std::optional<FirestoreValue> fromDatabaseData(const FirestoreData &data) {
    std::optional<FirestoreData> converted = mapFromFirestore(data);
    return converted ? std::optional<FirestoreValue>(std::move(*converted)) : std::nullopt;
}

std::optional<FirestoreValue> toDatabaseData(const FirestoreData &data) {
    std::optional<FirestoreData> converted = mapToFirestore(data);
    return converted ? std::optional<FirestoreValue>(std::move(*converted)) : std::nullopt;
}

std::optional<FirestoreValue> localTime(const FirestoreTimestamp &timestamp) {
    return FirestoreValue(timestamp.instant.toLocalTime());
}
std::optional<FirestoreValue> latLng(const FirestoreGeoPoint &point) {
    return FirestoreValue(toLatLng(point));
}
std::optional<FirestoreValue> geoPoint(const LatLng &point) {
    return FirestoreValue(toGeoPoint(point));
}
std::optional<FirestoreValue> colorText(const QColor &color) {
    return FirestoreValue(cssColorText(color));
}

// Timestamps become local date-times and points become LatLng; maps and lists of maps recurse into
// mapFromFirestore, which folds their dotted keys too.
const std::initializer_list<Step> fromDatabaseSteps{
    [](const FirestoreValue &v) { return convertOne<FirestoreTimestamp>(v, localTime); },
    [](const FirestoreValue &v) { return convertList<FirestoreTimestamp>(v, localTime); },
    [](const FirestoreValue &v) { return convertOne<FirestoreGeoPoint>(v, latLng); },
    [](const FirestoreValue &v) { return convertList<FirestoreGeoPoint>(v, latLng); },
    [](const FirestoreValue &v) { return convertOne<FirestoreData>(v, fromDatabaseData); },
    [](const FirestoreValue &v) { return convertList<FirestoreData>(v, fromDatabaseData); },
};

// LatLng becomes a geo point and colours become CSS colour text; date-times are left for the JSON
// writer.
const std::initializer_list<Step> toDatabaseSteps{
    [](const FirestoreValue &v) { return convertOne<LatLng>(v, geoPoint); },
    [](const FirestoreValue &v) { return convertList<LatLng>(v, geoPoint); },
    [](const FirestoreValue &v) { return convertOne<QColor>(v, colorText); },
    [](const FirestoreValue &v) { return convertList<QColor>(v, colorText); },
    [](const FirestoreValue &v) { return convertOne<FirestoreData>(v, toDatabaseData); },
    [](const FirestoreValue &v) { return convertList<FirestoreData>(v, toDatabaseData); },
};

std::optional<FirestoreData> mapValues(const FirestoreData &data, std::initializer_list<Step> steps) {
    FirestoreData result;
    for (const auto &[key, value] : data) {
        // The reserved key is dropped, not converted.
        if (key == utilDataKey)
            continue;
        std::optional<FirestoreValue> converted = runSteps(value, steps);
        if (!converted)
            return std::nullopt;
        result.emplace_back(key, std::move(*converted));
    }
    return result;
}

} // namespace

const FirestoreValue *findField(const FirestoreData &data, const QString &key) {
    for (const auto &[name, value] : data)
        if (name == key)
            return &value;
    return nullptr;
}

// An existing key keeps its position; a new key goes to the end, so the data keeps its order.
void setField(FirestoreData &data, const QString &key, FirestoreValue value) {
    for (auto &[name, existing] : data)
        if (name == key) {
            existing = std::move(value);
            return;
        }
    data.emplace_back(key, std::move(value));
}

// E.g. {"a": {"x": 0}, "a.b": 1, "a.c.d": 2} gives {"a": {"x": 0, "b": 1, "c": {"d": 2}}}: dotted
// entries are taken out, grouped by the part before the first dot, folded recursively and set over
// an existing map under that name. A non-map value already under the name is replaced by the
// folded map, and a new name is appended at the end.
FirestoreData &mergeNestedFields(FirestoreData &data) {
    FirestoreData dotted;
    QStringList fieldNames;
    for (const auto &[key, value] : data)
        if (key.contains(u'.')) {
            dotted.emplace_back(key, value);
            const QString name = key.section(u'.', 0, 0);
            if (!fieldNames.contains(name))
                fieldNames.append(name);
        }
    std::erase_if(data, [](const auto &entry) { return entry.first.contains(u'.'); });
    for (const QString &name : fieldNames) {
        FirestoreData folded;
        for (const auto &[key, value] : dotted)
            if (key.section(u'.', 0, 0) == name)
                folded.emplace_back(key.section(u'.', 1), value);
        mergeNestedFields(folded);
        FirestoreData merged;
        if (const FirestoreValue *existing = findField(data, name))
            if (const FirestoreData *object = existing->as<FirestoreData>())
                merged = *object;
        for (auto &[key, value] : folded)
            setField(merged, key, std::move(value));
        setField(data, name, std::move(merged));
    }
    // Maps already in the data, including those just merged, are folded too, so dotted keys at any
    // depth are resolved.
    for (auto &[key, value] : data)
        if (auto *object = std::get_if<FirestoreData>(&value.value))
            mergeNestedFields(*object);
    return data;
}

std::optional<FirestoreData> mapFromFirestore(FirestoreData data) {
    return mapValues(mergeNestedFields(data), fromDatabaseSteps);
}

std::optional<FirestoreData> mapToFirestore(const FirestoreData &data) {
    return mapValues(data, toDatabaseSteps);
}

LatLng toLatLng(const FirestoreGeoPoint &point) {
    return {point.latitude, point.longitude};
}

FirestoreGeoPoint toGeoPoint(const LatLng &point) {
    return {point.latitude, point.longitude};
}
