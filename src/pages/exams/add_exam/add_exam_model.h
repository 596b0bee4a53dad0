#pragma once

#include "exam_form_model.h"

// The form for a new exam of the course named by the route's "courseId".
class AddExamModel : public ExamFormModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AddExamModel(QObject *parent = nullptr);

    // The picked day, or the call to pick one.
    QString dateText() const override;

protected:
    QString dateButtonEvent() const override;
    QStringList saveEvents() const override;
    QCoro::Task<ApiCallResponse> sendWrite() override;
};
