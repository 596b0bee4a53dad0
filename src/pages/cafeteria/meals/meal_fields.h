#pragma once

#include "app_context.h"
#include "vantor/json/json_value.h"

#include <QString>

#include <string_view>

// The shown text of the value at path: the value's text form, "null" when nothing is there.
QString mealFieldText(const Json &record, std::string_view path);

// True only for a JSON true at path.
bool mealFlag(const Json &record, std::string_view path);

// Logs the opener's tap event and "Container_navigate_to", then pushes "MealDetails" with the
// meal as JSON text in "meal".
void openMealDetails(const AppContext &context, const QString &tapEvent, const Json &meal);
