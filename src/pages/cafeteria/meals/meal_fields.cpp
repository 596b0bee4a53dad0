/*
 * Reads single fields of a meal record as shown text or as a flag, and opens the meal page: two
 * analytics events are logged in order before the route is pushed with the meal written out as
 * JSON text.
 */
#include "pages/cafeteria/meals/meal_fields.h"

#include "vantor/json/json_field.h"
#include "vantor/json/json_value.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

QString mealFieldText(const Json &record, std::string_view path) {
    return jsonTextForm(getJsonField(record, path));
}

bool mealFlag(const Json &record, std::string_view path) {
    const Json flag = getJsonField(record, path);
    return flag.is_boolean() && flag.get<bool>();
}

void openMealDetails(const AppContext &context, const QString &tapEvent, const Json &meal) {
    context.analytics->logFirebaseEvent(tapEvent);
    context.analytics->logFirebaseEvent(u"Container_navigate_to"_s);
    context.router->pushNamed(u"MealDetails"_s, {{u"meal"_s, writeJsonText(meal)}});
}
