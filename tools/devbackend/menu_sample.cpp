/*
 * Builds sample cafeteria menus from a fixed table of two dishes per weekday. mealsFor() gives a
 * day's meals, which weeklyMenu() lists for Monday to Friday and lunchMenu() wraps for a
 * timetable's lunch break, so all three show the same dishes for a day.
 */
#include "menu_sample.h"

#include <QLocale>

namespace {

struct Dish {
    const char *title;
    const char *description;
    bool vegetarian;
    bool vegan;
    const char *energy;
};

// Two price shapes: JSON numbers, or texts with two decimals.
Json prices(bool numeric) {
    if (numeric)
        return Json::array({Json{{"person", "Schüler"}, {"price", 8.5}},
                            Json{{"person", "Lehrpersonen"}, {"price", 10.5}},
                            Json{{"person", "Gäste"}, {"price", 12.0}}});
    return Json::array({Json{{"person", "Schüler"}, {"price", "7.50"}},
                        Json{{"person", "Lehrpersonen"}, {"price", "9.50"}},
                        Json{{"person", "Gäste"}, {"price", "11.00"}}});
}

Json meal(const Dish &dish, QDate day, bool numericPrices) {
    return Json{{"isEmpty", false},
                {"title", dish.title},
                {"description", dish.description},
                {"date", day.toString(u"dd.MM.yyyy").toStdString()},
                {"isVegetarian", dish.vegetarian},
                {"isVegan", dish.vegan},
                {"prices", prices(numericPrices)},
                {"nutrients",
                 {{"energy", dish.energy},
                  {"protein", "24 g"},
                  {"fat", "18 g"},
                  {"carbohydrates", "85 g"},
                  {"sugar", "9 g"},
                  {"salt", "2.1 g"},
                  {"weight", 450}}}};
}

} // namespace

Json mealsFor(QDate day) {
    // Rows are indexed Monday 0 to Friday 4; the empty Wednesday row is never read.
    static const Dish dishes[5][2] = {
        {{"Älplermagronen", "mit Apfelmus und Röstzwiebeln", true, false, "820 kcal"},
         {"Pouletbrust an Currysauce", "mit Basmatireis und Broccoli", false, false, "760 kcal"}},
        {{"Gemüsecurry", "mit Kokosmilch und Jasminreis", true, true, "640 kcal"},
         {"Zürcher Geschnetzeltes", "mit Rösti", false, false, "910 kcal"}},
        {},
        {{"Spaghetti Bolognese", "mit Reibkäse", false, false, "780 kcal"},
         {"Spaghetti Napoli", "mit Basilikum", true, true, "690 kcal"}},
        {{"Fischknusperli", "mit Kartoffelsalat und Remoulade", false, false, "850 kcal"},
         {"Falafel-Bowl", "mit Hummus und Bulgur", true, true, "700 kcal"}},
    };
    Json meals = Json::array();
    // dayOfWeek counts Monday as 1, so Saturday gives 5 and Sunday 6, both answered with no meals,
    // like Wednesday's 2.
    const int weekday = day.dayOfWeek() - 1;
    if (weekday > 4 || weekday == 2)
        return meals;
    meals.push_back(meal(dishes[weekday][0], day, false));
    // The second dish has numeric prices on Tuesday and Thursday (weekday 1 and 3) and text prices
    // otherwise; the first dish always has text prices.
    meals.push_back(meal(dishes[weekday][1], day, weekday % 2 == 1));
    // A placeholder the lists must skip.
    meals.push_back(
        Json{{"isEmpty", true}, {"title", ""}, {"date", day.toString(u"dd.MM.yyyy").toStdString()}});
    return meals;
}

Json weeklyMenu(QDate monday) {
    // Weekday names come from the Swiss German locale; the dates use day.month.year.
    const QLocale german(QLocale::German, QLocale::Switzerland);
    Json days = Json::array();
    for (int i = 0; i < 5; ++i) {
        const QDate day = monday.addDays(i);
        days.push_back(Json{{"weekday", german.dayName(day.dayOfWeek()).toStdString()},
                            {"date", day.toString(u"dd.MM.yyyy").toStdString()},
                            {"menu", mealsFor(day)}});
    }
    return Json{{"menu", days}};
}

Json lunchMenu(QDate day) {
    const Json meals = mealsFor(day);
    if (meals.empty())
        return Json{{"type", "none"}, {"menu", Json::array()}};
    // The day's meals sit as one entry in menu, an array holding one array; a day without meals
    // answers type "none" with an empty menu.
    return Json{{"type", "menu"}, {"menu", Json::array({meals})}};
}
