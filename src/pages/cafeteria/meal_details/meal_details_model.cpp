/*
 * Exposes one meal's fields as text for the details page. The meal comes from the route value
 * "$.meal" whenever the page arguments change. Every getter reads the stored JSON afresh through
 * mealFieldText, so one mealChanged refreshes them all. goBack logs and pops the route.
 */
#include "meal_details_model.h"

#include "pages/cafeteria/meals/meal_fields.h"
#include "vantor/json/json_field.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

namespace {

struct Nutrient {
    QString label;
    std::string_view path;
};

// Two rows of three in display order; each path is read from the meal itself.
const Nutrient nutrients[2][3] = {
    {{u"Kalorien"_s, "$.nutrients.energy"},
     {u"Protein"_s, "$.nutrients.protein"},
     {u"Fett"_s, "$.nutrients.fat"}},
    {{u"Kohlenhydrate"_s, "$.nutrients.carbohydrates"},
     {u"Zucker"_s, "$.nutrients.sugar"},
     {u"Salz"_s, "$.nutrients.salt"}},
};

} // namespace

MealDetailsModel::MealDetailsModel(QObject *parent)
    : PageModel(u"MealDetailsWidget"_s, u"MealDetails"_s, parent) {
    // The meal is reread when the page is given a different arguments object, too.
    connect(this, &PageModel::pageArgumentsChanged, this, &MealDetailsModel::routeValuesChanged);
}

void MealDetailsModel::routeValuesChanged() {
    setMeal(routeValue("$.meal"));
}

void MealDetailsModel::setMeal(Json meal) {
    m_meal = std::move(meal);
    emit mealChanged();
}

QString MealDetailsModel::text(std::string_view path) const {
    return mealFieldText(m_meal, path);
}

QUrl MealDetailsModel::pictureUrl() const {
    const Json address = getJsonField(m_meal, "$.imageUrl");
    if (address.is_null())
        return {};
    // Only web addresses: a file or resource address from server data must not be opened.
    const QUrl url(jsonTextForm(address));
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http"_s && scheme != u"https"_s))
        return {};
    return url;
}

QString MealDetailsModel::title() const {
    return text("$.title");
}

QString MealDetailsModel::date() const {
    return text("$.date");
}

QStringList MealDetailsModel::tags() const {
    QStringList tags;
    // A meal flagged both ways shows both tags, "Vegetarisch" first.
    if (mealFlag(m_meal, "$.isVegetarian"))
        tags.append(u"Vegetarisch"_s);
    if (mealFlag(m_meal, "$.isVegan"))
        tags.append(u"Vegan"_s);
    return tags;
}

QVariantList MealDetailsModel::nutrientRows() const {
    QVariantList rows;
    for (const auto &row : nutrients) {
        QVariantList columns;
        for (const Nutrient &nutrient : row)
            columns.append(QVariantMap{{u"label"_s, nutrient.label}, {u"value"_s, text(nutrient.path)}});
        rows.append(QVariant(columns));
    }
    return rows;
}

QString MealDetailsModel::weight() const {
    return text("$.nutrients.weight");
}

QVariantList MealDetailsModel::prices() const {
    QVariantList columns;
    // Exactly three columns are built whatever the price list's length; an absent entry gives
    // whatever mealFieldText returns for a missing field.
    for (int index = 0; index < 3; ++index) {
        const std::string entry = "$.prices[" + std::to_string(index) + "]";
        columns.append(
            QVariantMap{{u"label"_s, text(entry + ".person")}, {u"value"_s, text(entry + ".price")}});
    }
    return columns;
}

void MealDetailsModel::goBack() {
    log(u"MEAL_DETAILS_PAGE_arrow_back_ICN_ON_TAP"_s);
    log(u"IconButton_navigate_back"_s);
    // Requires a router in the context.
    context().router->safePop();
}
