#pragma once

#include "pages/parental/parental_access_entry.h"
#include "pages/shared/student_only_page_model.h"
#include "vantor/kit/pending_action.h"

#include <QCoro/QCoroTask>

#include <optional>

// The parent account: school, e-mail, name and the access code, copying and sharing the code, the
// way to the edit page and three read-only sharing switches. It reloads the account after its
// first frame unless it was opened with the record just loaded. Parents see the access-denied
// card instead.
class ParentalControlModel : public StudentOnlyPageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString school READ school NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString profileName READ profileName NOTIFY changed)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(bool codeShareable READ codeShareable NOTIFY changed)
    Q_PROPERTY(bool timetableShared READ timetableShown NOTIFY changed)
    Q_PROPERTY(bool gradesShared READ gradesShown NOTIFY changed)
    Q_PROPERTY(bool absencesShared READ absencesShown NOTIFY changed)

public:
    explicit ParentalControlModel(QObject *parent = nullptr);

    QString school() const;
    QString email() const;
    QString profileName() const;
    QString code() const;
    bool codeShareable() const;
    // A flag without a value shows as off.
    bool timetableShown() const { return m_timetableShared.value_or(false); }
    bool gradesShown() const { return m_gradesShared.value_or(false); }
    bool absencesShown() const { return m_absencesShared.value_or(false); }

    // After the first frame: reads the account again unless it was just loaded; none when it
    // asked nothing.
    QCoro::Task<std::optional<ParentAccountLoad>> onLoad();
    Q_INVOKABLE void afterFirstFrame();

    // The code card: the code's text on the clipboard.
    Q_INVOKABLE void copyCode();
    // "Code teilen": the share text in a new e-mail and on the clipboard.
    Q_INVOKABLE void shareCode();
    // "Account bearbeiten".
    Q_INVOKABLE void editAccount();
    Q_INVOKABLE void back();

protected:
    void pageStarted() override;

private:
    Json record() const;

    std::optional<bool> m_timetableShared;
    std::optional<bool> m_gradesShared;
    std::optional<bool> m_absencesShared;
    bool m_loadStarted = false;
};
