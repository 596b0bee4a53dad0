#pragma once

#include "after_write_chain.h"
#include "pages/shared/student_only_page_model.h"

#include <optional>

class PendingAction;

// The form of the add and edit pages: name, date, grade, weight, "Note zählt" and notes; saving
// sends the page's write and runs the after-write chain. Nothing is trimmed or converted: the
// numbers are sent as typed.
class ExamFormModel : public StudentOnlyPageModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the exam forms")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString grade READ grade WRITE setGrade NOTIFY changed)
    Q_PROPERTY(QString weight READ weight WRITE setWeight NOTIFY changed)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY changed)
    Q_PROPERTY(bool counts READ counts WRITE setCounts NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)

public:
    using StudentOnlyPageModel::StudentOnlyPageModel;

    QString title() const { return m_title; }
    // Typed text that would make the name longer than the field admits is refused; the field
    // keeps the old one.
    void setTitle(const QString &title);
    QString grade() const { return m_grade; }
    // Typed text the number filter refuses leaves the field as it was; deleting always edits it.
    void setGrade(const QString &grade);
    QString weight() const { return m_weight; }
    void setWeight(const QString &weight);
    QString notes() const { return m_notes; }
    void setNotes(const QString &notes);
    bool counts() const { return m_counts; }
    void setCounts(bool counts);
    virtual QString dateText() const = 0;
    const std::optional<QString> &datePicked() const { return m_datePicked; }

    // The date button: the date sheet, and what it gave back when it closed.
    Q_INVOKABLE PendingAction *pickDate();
    QCoro::Task<> pickDateAction();
    // The save button.
    Q_INVOKABLE PendingAction *save();
    QCoro::Task<> saveAction();

protected:
    void contextSet() override;
    std::optional<bool> isSemester() const;
    virtual QString dateButtonEvent() const = 0;
    // The sheet closed with that text, or with nothing.
    virtual void datePickedFromSheet(const std::optional<QString> &picked);
    virtual QStringList saveEvents() const = 0;
    virtual QCoro::Task<ApiCallResponse> sendWrite() = 0;
    void preset(const QString &title, const QString &grade, const QString &weight, bool counts,
                const QString &notes);

private:
    QString m_title;
    std::optional<QString> m_datePicked;
    QString m_grade;
    QString m_weight = QStringLiteral("1.0");
    bool m_counts = true;
    QString m_notes;
    bool m_sending = false;
    bool m_accepted = false;
};
