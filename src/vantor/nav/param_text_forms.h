#pragma once

#include "vantor/lat_lng.h"
#include "vantor/nav/param_value.h"
#include "vantor/place.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Text forms of the structured parameter kinds. Each reader gives none with error left empty when
// the text is simply not of the form, and none with the reason in error when reading it failed.

// The local date-time ms milliseconds after 1970-01-01 00:00 UTC; none with an error outside the
// date-time range (100 000 000 days either side).
std::optional<QDateTime> dateTimeFromEpochMilliseconds(qint64 ms, QString *error);

// Start and end in milliseconds, joined by "|".
QString dateTimeRangeText(const DateTimeRange &range);
std::optional<DateTimeRange> dateTimeRangeFromText(const QString &text, QString *error);

// Latitude and longitude joined by ",".
std::optional<LatLng> latLngFromText(const QString &text, QString *error);

// JSON text of an object with "latLng" (the pair text), "name", "address", "city", "state",
// "country", "zipCode".
QString placeText(const VTPlace &place);
std::optional<VTPlace> placeFromText(const QString &text, QString *error);
