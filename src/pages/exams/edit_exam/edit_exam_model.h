#pragma once

#include "exam_form_model.h"

// The form of an existing exam (the route's "grade"), preset from it once when the page starts;
// it also deletes the exam through the delete dialog.
class EditExamModel : public ExamFormModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasExam READ hasExam NOTIFY changed)

public:
    explicit EditExamModel(QObject *parent = nullptr);

    // The stored date until a day is picked, then the last day the sheet gave back.
    QString dateText() const override { return m_shownDate; }
    // A page opened without its exam (a notification carries none) has nothing to edit.
    bool hasExam() const;

    // The delete button: the delete dialog, until it has closed.
    Q_INVOKABLE PendingAction *deleteExam();
    QCoro::Task<> deleteExamAction();

protected:
    void pageStarted() override;
    QString dateButtonEvent() const override;
    void datePickedFromSheet(const std::optional<QString> &picked) override;
    QStringList saveEvents() const override;
    QCoro::Task<ApiCallResponse> sendWrite() override;

private:
    Json exam() const { return routeValue("$.grade"); }

    QString m_shownDate;
};
