#pragma once

#include "app_context.h"
#include "vantor/json/json_value.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// Opens the compatibility dialog over the current page for the refusal's mismatching pairs. Gives
// the settled pair records (a list) after a passed check, once the dialog has closed; none after
// "Abbrechen" or a tap outside it.
QCoro::Task<std::optional<Json>> showFullYearCoursesDialog(AppContext context, Json mismatches,
                                                           QString semester1Name, QString semester2Name);
