#pragma once
// Temporary stand-in until the dialog lands.
#include "app_context.h"
#include "vantor/json/json_value.h"
#include <QCoro/QCoroTask>
#include <optional>
inline QCoro::Task<std::optional<Json>> showFullYearCoursesDialog(AppContext, Json, QString, QString) {
    co_return std::nullopt;
}
