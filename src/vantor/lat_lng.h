/*
 * A coordinate pair compared member by member and hashed from both members, so it can key a QHash,
 * with a compact text form and a debug form.
 */
#pragma once

#include "vantor/json/json_value.h"

#include <QHash>
#include <QString>

// A geographic point.
struct LatLng {
    double latitude = 0.0;
    double longitude = 0.0;

    // "47.5,8.0": both numbers in their decimal text form, no blanks.
    QString textForm() const { return decimalText(latitude) + u',' + decimalText(longitude); }

    QString toString() const {
        return QStringLiteral("LatLng(lat: ") + decimalText(latitude) + QStringLiteral(", lng: ") +
               decimalText(longitude) + u')';
    }

    friend bool operator==(const LatLng &, const LatLng &) = default;
};

inline size_t qHash(const LatLng &point, size_t seed = 0) {
    // Equal points give equal coordinate hashes, so their sums match too.
    return qHash(point.latitude, seed) + qHash(point.longitude, seed);
}
