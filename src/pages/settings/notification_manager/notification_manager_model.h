#pragma once

#include "shell/page_model.h"
#include "vantor/kit/pending_action.h"

#include <QCoro/QCoroTask>

// The notification options page: two master switches and the nine options, each stored on the
// device the moment it is toggled; "Speichern" and the back arrow send the nine to the backend.
class NotificationManagerModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool timetableMaster READ timetableMaster NOTIFY changed)
    Q_PROPERTY(bool gradeMaster READ gradeMaster NOTIFY changed)
    // The nine options in index order.
    Q_PROPERTY(QVariantList options READ options NOTIFY changed)
    // The option rows below "Privater Modus" show only while grade notifications are on and it is off.
    Q_PROPERTY(bool gradeDetailsVisible READ gradeDetailsVisible NOTIFY changed)

public:
    explicit NotificationManagerModel(QObject *parent = nullptr);

    bool timetableMaster() const;
    bool gradeMaster() const;
    QVariantList options() const;
    bool gradeDetailsVisible() const;

    Q_INVOKABLE void setTimetableMaster(bool value);
    Q_INVOKABLE void setGradeMaster(bool value);
    // One of the options 0-3 and 6-8.
    Q_INVOKABLE void setOption(int index, bool value);
    // The "Datum"/"Wochentag" switch: on means the weekday.
    Q_INVOKABLE void setWeekday(bool value);

    // "Speichern": the page closes only after a good answer.
    QCoro::Task<> saveTask();
    // The back arrow: sends and closes whatever the answer.
    QCoro::Task<> backTask();
    Q_INVOKABLE PendingAction *save() { return PendingAction::start(saveTask()); }
    Q_INVOKABLE PendingAction *back() { return PendingAction::start(backTask()); }

protected:
    void contextSet() override;

private:
    // The nine options as stored, missing ones at their defaults.
    QList<bool> storedOptions() const;
    // Sends the nine options under the control's event prefix ("Button", "IconButton") and shows
    // the outcome; true on a good answer.
    QCoro::Task<bool> send(QString prefix);
    void stored(const QString &event);
};
