#pragma once

#include "pages/cafeteria/meals/weekly_menu_model.h"

// The signed-in weekly menu: asked through the state store's cafeteria cache, so the run's first
// good answer serves every opening. Rebuilds when the store notifies.
class MensaMenu2Model : public WeeklyMenuModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MensaMenu2Model(QObject *parent = nullptr);

protected:
    QCoro::Task<ApiCallResponse> requestMenu() override;
    void build() override;

private:
    QMetaObject::Connection m_storeWatch;
};
