#pragma once

#include "shell/page_model.h"

#include <QStringList>
#include <QUrl>
#include <QVariantList>

// The meal page: every shown value of the route's meal as ready text. A page without a meal
// shows "null" everywhere and no tags.
class MealDetailsModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY mealChanged)
    Q_PROPERTY(QUrl pictureUrl READ pictureUrl NOTIFY mealChanged)
    Q_PROPERTY(QString title READ title NOTIFY mealChanged)
    Q_PROPERTY(QString date READ date NOTIFY mealChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY mealChanged)
    Q_PROPERTY(QVariantList nutrientRows READ nutrientRows NOTIFY mealChanged)
    Q_PROPERTY(QString weight READ weight NOTIFY mealChanged)
    Q_PROPERTY(QVariantList prices READ prices NOTIFY mealChanged)

public:
    explicit MealDetailsModel(QObject *parent = nullptr);

    void setMeal(Json meal);

    // Empty when the meal has no picture or its address is not http(s).
    QUrl pictureUrl() const;
    bool hasPicture() const { return !pictureUrl().isEmpty(); }
    QString title() const;
    QString date() const;
    QStringList tags() const;
    // Two rows of three columns, each a map of "label" over "value".
    QVariantList nutrientRows() const;
    QString weight() const;
    // Always three columns, each a map of the group ("label") over its price ("value").
    QVariantList prices() const;

    Q_INVOKABLE void goBack();

signals:
    void mealChanged();

protected:
    void routeValuesChanged() override;

private:
    QString text(std::string_view path) const;

    Json m_meal;
};
