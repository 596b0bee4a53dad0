/*
 * Drives the weekly menu pages: each build starts a fetch that numbers its request, awaits the
 * subclass's requestMenu and hands the answer to showAnswer, which keeps the body, rebuilds the
 * day maps and emits menuChanged. Numbering lets an older answer that arrives late be dropped.
 */
#include "pages/cafeteria/meals/weekly_menu_model.h"

#include "backend/api_requests/api_manager.h"
#include "pages/cafeteria/meals/meal_fields.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

WeeklyMenuModel::WeeklyMenuModel(QString elementType, QString screenName, QString mealTapEvent,
                                 QObject *parent)
    : PageModel(std::move(elementType), std::move(screenName), parent)
    , m_mealTapEvent(std::move(mealTapEvent)) {}

void WeeklyMenuModel::pageStarted() {
    build();
    QTimer::singleShot(0, this, &WeeklyMenuModel::build);
}

void WeeklyMenuModel::build() {
    fetch();
}

QCoro::Task<> WeeklyMenuModel::fetch() {
    // The guard lets an answer that arrives after the model is gone be dropped instead of touching
    // freed state.
    QPointer<WeeklyMenuModel> self(this);
    const int request = nextRequest();
    try {
        const ApiCallResponse response = co_await requestMenu();
        if (self)
            self->showAnswer(request, response);
    } catch (const std::exception &error) {
        qDebug() << "Loading the weekly menu failed:" << error.what();
    }
}

void WeeklyMenuModel::openMeal(int dayIndex, int mealIndex) {
    if (const auto meal = weeklyMenuMeal(m_body, dayIndex, mealIndex))
        openMealDetails(context(), m_mealTapEvent, *meal);
}

void WeeklyMenuModel::showAnswer(int request, const ApiCallResponse &response) {
    if (request <= m_requestShown)
        return;
    m_requestShown = request;
    // A missing body becomes null rather than none, so loaded turns true and readWeeklyMenu shows
    // the empty week.
    m_body = response.decodedBody.value_or(Json());
    m_menu = readWeeklyMenu(m_body);
    emit menuChanged();
}
