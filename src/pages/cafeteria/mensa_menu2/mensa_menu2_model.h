#pragma once

#include "pages/cafeteria/meals/weekly_menu_model.h"

// The signed-in weekly menu: asked through the state store's cafeteria cache, so the run's first
// good answer serves every opening. It asks when the page opens, never on store notifications: the
// home page beneath notifies every 10 s, and a failing backend would be asked as often.
class MensaMenu2Model : public WeeklyMenuModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MensaMenu2Model(QObject *parent = nullptr);

protected:
    QCoro::Task<ApiCallResponse> requestMenu() override;
};
