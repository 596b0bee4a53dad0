#pragma once

#include "settings_page_model.h"

// The older settings page: the shared settings steps with the notification options, the parental
// access, the rating dialog, the social profile and the disclaimer.
class SettingsModel : public SettingsPageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString disclaimer READ disclaimer CONSTANT)

public:
    explicit SettingsModel(QObject *parent = nullptr);

    QString disclaimer() const;

    // "Benachrichtigungsmanager", "Eltern Zugriff", "Folge uns ".
    Q_INVOKABLE void openNotificationManager() const;
    Q_INVOKABLE void openParentalAccess() const;
    Q_INVOKABLE void openSocialProfile() const;
    // "App Bewerten": the rating dialog, until it closes.
    QCoro::Task<> ratingTask();
    Q_INVOKABLE PendingAction *openRating() { return PendingAction::start(ratingTask()); }

protected:
    // A tap inside the sheet keeps the keyboard focus.
    QVariantMap feedbackSheetProperties() const override;
};
