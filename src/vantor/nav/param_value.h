#pragma once

#include "vantor/json/json_value.h"
#include "vantor/lat_lng.h"
#include "vantor/nav/transition_info.h"
#include "vantor/place.h"
#include "vantor/uploaded_file.h"

#include <QColor>
#include <QDateTime>
#include <QString>

#include <map>
#include <optional>
#include <variant>

struct DateTimeRange {
    QDateTime start;
    QDateTime end;

    friend bool operator==(const DateTimeRange &, const DateTimeRange &) = default;
};

// One typed route parameter: a text as it stands in a path or query, or a value that a
// notification tap (or the transition record) put into the extra map.
using ParamValue = std::variant<QString, qint64, double, bool, QDateTime, DateTimeRange, LatLng, QColor,
                                VTPlace, VTUploadedFile, Json, TransitionInfo>;

using ParamMap = std::map<QString, ParamValue>;

// The parameter as T, or none when it is absent or holds another kind.
template <typename T> std::optional<T> paramAs(const std::optional<ParamValue> &value) {
    if (!value)
        return std::nullopt;
    if (const T *typed = std::get_if<T>(&*value))
        return *typed;
    return std::nullopt;
}
