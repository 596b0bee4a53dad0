#pragma once

#include "pages/shared/student_only_page_model.h"
#include "vantor/kit/pending_action.h"

#include <QCoro/QCoroTask>

#include <optional>

// Creates or changes the parent account: its name and whether the parent sees the timetable,
// the grades and the absences. The save sends them, stores the answer and opens the parental
// access page, which reads the account again. Parents see the access-denied card instead.
class ParentalControlEditModel : public StudentOnlyPageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(bool timetableShared READ timetableShown NOTIFY changed)
    Q_PROPERTY(bool gradesShared READ gradesShown NOTIFY changed)
    Q_PROPERTY(bool absencesShared READ absencesShown NOTIFY changed)

public:
    explicit ParentalControlEditModel(QObject *parent = nullptr);

    QString name() const { return m_name; }
    // Typed input beyond the longest name is refused; deleting always edits it, a longer stored
    // name included.
    void setName(const QString &name);
    // A switch without a value shows as off until the student sets it.
    bool timetableShown() const { return m_timetableShared.value_or(false); }
    bool gradesShown() const { return m_gradesShared.value_or(false); }
    bool absencesShown() const { return m_absencesShared.value_or(false); }
    std::optional<bool> timetableShared() const { return m_timetableShared; }
    std::optional<bool> gradesShared() const { return m_gradesShared; }
    std::optional<bool> absencesShared() const { return m_absencesShared; }

    Q_INVOKABLE void setTimetableShared(bool shared);
    Q_INVOKABLE void setGradesShared(bool shared);
    Q_INVOKABLE void setAbsencesShared(bool shared);

    // "Account erstellen/aktualisieren": false when nothing was sent or the backend refused.
    QCoro::Task<bool> saveAccount();
    Q_INVOKABLE PendingAction *save();
    Q_INVOKABLE void back();

protected:
    void pageStarted() override;

private:
    QString m_name;
    std::optional<bool> m_timetableShared;
    std::optional<bool> m_gradesShared;
    std::optional<bool> m_absencesShared;
};
