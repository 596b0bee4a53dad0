#pragma once

#include "settings_page_model.h"
#include "vantor/kit/pending_action.h"

// The settings tab: the shared settings steps, the parental-access entry (hidden in parental
// mode) and three pages of the backend host in the browser.
class Settings2Model : public SettingsPageModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Settings2Model(QObject *parent = nullptr);

    // "Eltern Zugriff": the parental access page, or the edit page when there is no account yet.
    Q_INVOKABLE PendingAction *openParentalAccess() { return PendingAction::start(parentalAccessTask()); }
    // "App Bewerten".
    Q_INVOKABLE void openRatingPage() const;

private:
    QCoro::Task<> parentalAccessTask();
};
