/*
 * Turns a lunch menu entry into the dialog's date line, content kind and meal cards. setLunchMenu
 * derives all three from the stored JSON at once and emits one change signal. openMeal goes back
 * to that stored JSON to hand the chosen meal to the details page. The view sets the entry as JSON
 * text through setLunchMenuText.
 */
#include "cafeteria_component_model.h"

#include "pages/cafeteria/meals/meal_fields.h"
#include "vantor/json/json_field.h"

using namespace Qt::StringLiterals;

CafeteriaComponentModel::CafeteriaComponentModel(QObject *parent)
    : PageModel(u"CafeteriaComponentWidget"_s, QString(), parent) {}

QString CafeteriaComponentModel::lunchMenuText() const {
    // Reading the property back gives the stored JSON written out again, not the exact text that
    // was set.
    return writeJsonText(m_lunchMenu);
}

void CafeteriaComponentModel::setLunchMenuText(const QString &text) {
    // Unparseable text becomes null, which shows the NoFood card.
    setLunchMenu(parseJson(text.toUtf8()).value_or(Json()));
}

void CafeteriaComponentModel::setLunchMenu(Json lunchMenu) {
    m_lunchMenu = std::move(lunchMenu);
    // The date line comes from the first meal of the first day only.
    const Json date = getJsonField(m_lunchMenu, "$.menu[0][0].date");
    m_dateLine = date.is_null() ? QString() : jsonTextForm(date);
    const Json day = getJsonField(m_lunchMenu, "$.menu[0]");
    m_meals.clear();
    if (day.is_null()) {
        m_content = Content::NoFood;
    } else {
        // A day that is not a list shows the empty-list card rather than breaking the dialog.
        const Json list = day.is_array() ? day : Json::array();
        for (std::size_t index = 0; index < list.size(); ++index) {
            const Json &meal = list[index];
            // Meals flagged empty are skipped, but their index still counts, so "meal" keeps
            // pointing at the same position in the day's list.
            if (mealFlag(meal, "$.isEmpty"))
                continue;
            const Json description = getJsonField(meal, "$.description");
            m_meals.append(
                QVariantMap{{u"title"_s, mealFieldText(meal, "$.title")},
                            {u"description"_s, description.is_null() ? QString() : jsonTextForm(description)},
                            {u"person"_s, mealFieldText(meal, "$.prices[0].person")},
                            {u"price"_s, mealFieldText(meal, "$.prices[0].price")},
                            {u"meal"_s, int(index)}});
        }
        // Example: a day of two meals, both flagged empty, gives Meals with no cards, because only
        // an empty list gives EmptyList.
        m_content = list.empty() ? Content::EmptyList : Content::Meals;
    }
    emit lunchMenuChanged();
}

void CafeteriaComponentModel::openMeal(int mealIndex) {
    const Json day = getJsonField(m_lunchMenu, "$.menu[0]");
    // The index is checked against the stored day, so a stale index from the view opens nothing.
    if (day.is_array() && mealIndex >= 0 && std::size_t(mealIndex) < day.size())
        openMealDetails(context(), u"CAFETERIA_COMPONENT_Container_9qgmsxd4_O"_s, day[mealIndex]);
}
