#pragma once

#include "vantor/json/json_value.h"

#include <QVariantList>

#include <optional>

// What a weekly menu page shows of an answer body. Without a "menu" list (a failed answer
// included) the page shows the empty-week card, as for an empty week.
struct WeeklyMenu {
    bool emptyWeek = true;
    // One map a day: "weekday", "date" and "meals", each meal a map of "title", "price" and
    // "meal" (its index in the day's list, for opening it). Meals marked empty are left out.
    QVariantList days;
};

WeeklyMenu readWeeklyMenu(const std::optional<Json> &body);

// The meal at mealIndex of the day at dayIndex, or none.
std::optional<Json> weeklyMenuMeal(const std::optional<Json> &body, int dayIndex, int mealIndex);
