/*
 * Turns a weekly menu answer body into the day and meal maps the page binds to, and finds one meal
 * again by its day and meal index. Both read the same "$.menu" paths, so the indices that
 * readWeeklyMenu hands out are the ones weeklyMenuMeal accepts.
 */
#include "pages/cafeteria/meals/weekly_menu.h"

#include "pages/cafeteria/meals/meal_fields.h"
#include "vantor/json/json_field.h"

using namespace Qt::StringLiterals;

namespace {

// The list at path, or an empty list when the value there is missing or not a list.
Json listAt(const Json &value, std::string_view path) {
    Json list = getJsonField(value, path);
    return list.is_array() ? list : Json::array();
}

QVariantList dayMeals(const Json &day) {
    QVariantList meals;
    const Json list = listAt(day, "$.menu");
    // The index counts every entry, skipped ones included, so it stays the meal's position in the
    // day's list: for [A, empty, C] the meals carry 0 and 2, and weeklyMenuMeal with meal index 2
    // returns C.
    for (std::size_t index = 0; index < list.size(); ++index) {
        const Json &meal = list[index];
        if (mealFlag(meal, "$.isEmpty"))
            continue;
        meals.append(QVariantMap{{u"title"_s, mealFieldText(meal, "$.title")},
                                 {u"price"_s, mealFieldText(meal, "$.prices[0].price")},
                                 {u"meal"_s, int(index)}});
    }
    return meals;
}

} // namespace

WeeklyMenu readWeeklyMenu(const std::optional<Json> &body) {
    WeeklyMenu menu;
    const Json days = body ? listAt(*body, "$.menu") : Json::array();
    menu.emptyWeek = days.empty();
    for (const Json &day : days)
        menu.days.append(QVariantMap{{u"weekday"_s, mealFieldText(day, "$.weekday")},
                                     {u"date"_s, mealFieldText(day, "$.date")},
                                     {u"meals"_s, dayMeals(day)}});
    return menu;
}

std::optional<Json> weeklyMenuMeal(const std::optional<Json> &body, int dayIndex, int mealIndex) {
    if (!body || dayIndex < 0 || mealIndex < 0)
        return std::nullopt;
    const Json days = listAt(*body, "$.menu");
    // The cast comes only after negatives were refused, so it cannot wrap.
    if (std::size_t(dayIndex) >= days.size())
        return std::nullopt;
    const Json meals = listAt(days[dayIndex], "$.menu");
    if (std::size_t(mealIndex) >= meals.size())
        return std::nullopt;
    return meals[mealIndex];
}
