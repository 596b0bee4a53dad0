#include "pages/cafeteria/meals/meal_fields.h"

#include "vantor/json/json_field.h"
#include "vantor/nav/serialize_param.h"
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
    // A parameter without a text form is left out of the query rather than sent as "null".
    QMap<QString, QString> parameters;
    if (const auto text = serializeParam(ParamValue(std::in_place_type<Json>, meal), ParamType::JSON))
        parameters.insert(u"meal"_s, *text);
    context.router->pushNamed(u"MealDetails"_s, parameters);
}
