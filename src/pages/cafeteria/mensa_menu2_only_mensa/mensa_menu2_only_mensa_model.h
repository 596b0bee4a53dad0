#pragma once

#include "pages/cafeteria/meals/weekly_menu_model.h"

// The weekly menu of a school chosen without sign-in: every build asks anew, nothing is cached,
// and only the newest answer is shown. Answers never start a build.
class MensaMenu2OnlyMensaModel : public WeeklyMenuModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MensaMenu2OnlyMensaModel(QObject *parent = nullptr);

protected:
    QCoro::Task<ApiCallResponse> requestMenu() override;
    // The same page shown with another school asks for that school's menu.
    void routeValuesChanged() override { build(); }
};
