#pragma once

#include "shell/page_model.h"
#include "vantor/kit/pending_action.h"

#include <QCoro/QCoroTask>

// The event names by which the two settings pages tell their shared steps apart.
struct SettingsPageEvents {
    QString opening;       // first event of the load action
    QString loadPrefix;    // "<prefix>_backend_call", "_update_app_state", "_action_block"
    QString detailsPrefix; // "<prefix>_backend_call", "_update_app_state" of the details step
    QString gradeOn;
    QString gradeOff;
    QString timetableOn;
    QString timetableOff;
    QString feedbackTap;
    QString feedbackSheet;
    QString logOut;
    QString webTap;    // a tap that opens a page of the backend host,
    QString webLaunch; // and its launch
};

// What the settings tab and the older settings page share: who is signed in, the grade and
// timetable notification switches at the backend, the feedback sheet and the log-out.
class SettingsPageModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the settings pages")
    Q_PROPERTY(QString firstName READ firstName NOTIFY changed)
    Q_PROPERTY(QString lastName READ lastName NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(bool gradeSwitchValue READ gradeSwitchValue NOTIFY changed)
    Q_PROPERTY(bool timetableSwitchValue READ timetableSwitchValue NOTIFY changed)
    Q_PROPERTY(bool isParentalMode READ isParentalMode NOTIFY changed)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)

public:
    SettingsPageModel(QString elementType, QString screenName, SettingsPageEvents events, QObject *parent);

    // The signed-in person's details; a missing value reads as the empty text.
    QString firstName() const;
    QString lastName() const;
    QString email() const;
    bool gradeSwitchValue() const { return m_gradeSwitchValue; }
    bool timetableSwitchValue() const { return m_timetableSwitchValue; }
    bool isParentalMode() const;
    QString versionText() const;

    // After the first frame: the notification status and, without a stored record, the details.
    QCoro::Task<> load();
    // A switch moved to value: shown at once, sent with the other switch's position.
    QCoro::Task<> switchGrade(bool value);
    QCoro::Task<> switchTimetable(bool value);
    QCoro::Task<> logOutTask();
    QCoro::Task<> feedbackTask();

    Q_INVOKABLE PendingAction *firstFrame() { return PendingAction::start(load()); }
    Q_INVOKABLE PendingAction *setGradeSwitch(bool value) { return PendingAction::start(switchGrade(value)); }
    Q_INVOKABLE PendingAction *setTimetableSwitch(bool value) {
        return PendingAction::start(switchTimetable(value));
    }
    Q_INVOKABLE PendingAction *logOut() { return PendingAction::start(logOutTask()); }
    Q_INVOKABLE PendingAction *openFeedback() { return PendingAction::start(feedbackTask()); }
    Q_INVOKABLE void openPrivacyPolicy() const;
    Q_INVOKABLE void openAccountDeletion() const;

protected:
    void contextSet() override;
    void pageStarted() override;
    // The feedback sheet's properties.
    virtual QVariantMap feedbackSheetProperties() const { return {}; }
    // Opens a page of the backend host in the system browser.
    void openWebPage(const QString &pathAndQuery) const;

signals:
    // The status request of the load has answered (or failed).
    void statusSettled();

private:
    enum class Moved { Grade, Timetable };
    QCoro::Task<> switchMoved(Moved moved, bool value);
    // The signed-in person's details when none are stored; it needs no page.
    static QCoro::Task<> updateDetails(AppContext context, QString prefix);
    QString personalText(std::string_view path) const;
    // Each switch shows the stored flag unless the student has moved it and its request runs.
    void showStoredFlags();

    SettingsPageEvents m_events;
    bool m_gradeSwitchValue = false;
    bool m_timetableSwitchValue = false;
    bool m_statusLoading = false;
    int m_gradeRequests = 0;
    int m_timetableRequests = 0;
};
