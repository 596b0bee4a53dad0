#pragma once

#include "pages/cafeteria/meals/weekly_menu.h"
#include "shell/page_model.h"

#include <QCoro/QCoroTask>
#include <QVariantList>

#include <optional>

struct ApiCallResponse;

// The base of the two weekly menu pages: every build asks for the menu, the newest answer that has
// arrived shows as day cards, and a tapped meal opens the meal page. Answers never start a build.
class WeeklyMenuModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the weekly menu models")
    Q_PROPERTY(bool loaded READ loaded NOTIFY menuChanged)
    Q_PROPERTY(bool emptyWeek READ emptyWeek NOTIFY menuChanged)
    Q_PROPERTY(QVariantList days READ days NOTIFY menuChanged)

public:
    // screenName: of the page's "screen_view"; mealTapEvent: logged first on a tap on a meal.
    WeeklyMenuModel(QString elementType, QString screenName, QString mealTapEvent, QObject *parent);

    bool loaded() const { return m_body.has_value(); }
    bool emptyWeek() const { return m_menu.emptyWeek; }
    QVariantList days() const { return m_menu.days; }

    Q_INVOKABLE void openMeal(int dayIndex, int mealIndex);

signals:
    void menuChanged();

protected:
    // Builds, and builds once more after the first frame.
    void pageStarted() override;
    // The menu answer for one build.
    virtual QCoro::Task<ApiCallResponse> requestMenu() = 0;
    void build();

    // The number of the next request; answers are shown only when newer than the one shown.
    int nextRequest() { return ++m_requestsSent; }
    void showAnswer(int request, const ApiCallResponse &response);

private:
    QCoro::Task<> fetch();

    QString m_mealTapEvent;
    int m_requestsSent = 0;
    int m_requestShown = 0;
    // The shown answer's body; a loaded answer without a body holds null.
    std::optional<Json> m_body;
    WeeklyMenu m_menu;
};
