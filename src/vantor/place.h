#pragma once

#include "vantor/lat_lng.h"

#include <QString>

// A place: a point with its postal description.
struct VTPlace {
    LatLng latLng;
    QString name;
    QString address;
    QString city;
    QString state;
    QString country;
    QString zipCode;

    friend bool operator==(const VTPlace &, const VTPlace &) = default;
};

inline size_t qHash(const VTPlace &place, size_t seed = 0) {
    return qHash(place.latLng, seed);
}
