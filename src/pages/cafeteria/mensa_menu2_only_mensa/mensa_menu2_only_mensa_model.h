#pragma once

#include "pages/cafeteria/meals/weekly_menu_model.h"
#include "vantor/nav/page_arguments.h"

#include <QPointer>

// The weekly menu of a school chosen without sign-in: every build asks anew, nothing is cached,
// and only the newest answer is shown. Answers never start a build.
class MensaMenu2OnlyMensaModel : public WeeklyMenuModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        PageArguments *pageArguments READ pageArguments WRITE setPageArguments NOTIFY pageArgumentsChanged)

public:
    explicit MensaMenu2OnlyMensaModel(QObject *parent = nullptr);

    PageArguments *pageArguments() const { return m_pageArguments; }
    void setPageArguments(PageArguments *arguments);

signals:
    void pageArgumentsChanged();

protected:
    QString screenName() const override;
    QString mealTapEvent() const override;
    QCoro::Task<ApiCallResponse> requestMenu() override;

private:
    QPointer<PageArguments> m_pageArguments;
};
