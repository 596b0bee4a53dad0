#pragma once

#include "shell/page_model.h"

#include <QVariantList>

// The lunch menu dialog of one school day, over a lesson's lunch entry.
class CafeteriaComponentModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lunchMenuText WRITE setLunchMenuText READ lunchMenuText NOTIFY lunchMenuChanged)
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY lunchMenuChanged)
    Q_PROPERTY(Content content READ content NOTIFY lunchMenuChanged)
    Q_PROPERTY(QVariantList meals READ meals NOTIFY lunchMenuChanged)

public:
    // NoFood: the inline "Nichts zu Essen heute!" card; EmptyList: the cafeteria's empty-list card.
    enum class Content { NoFood, EmptyList, Meals };
    Q_ENUM(Content)

    explicit CafeteriaComponentModel(QObject *parent = nullptr);

    // The lunch entry as JSON text, as the dialog receives it.
    QString lunchMenuText() const;
    void setLunchMenuText(const QString &text);
    void setLunchMenu(Json lunchMenu);

    // Empty when the day's first meal has no date.
    QString dateLine() const { return m_dateLine; }
    Content content() const { return m_content; }
    // One map a shown meal: "title", "description" (empty: none), "person", "price" and "meal"
    // (its index in the day's list).
    QVariantList meals() const { return m_meals; }

    Q_INVOKABLE void openMeal(int mealIndex);

signals:
    void lunchMenuChanged();

private:
    Json m_lunchMenu;
    QString m_dateLine;
    Content m_content = Content::NoFood;
    QVariantList m_meals;
};
