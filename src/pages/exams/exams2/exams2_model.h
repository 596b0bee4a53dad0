#pragma once

#include "exam_list_model.h"

// The exam list that the course rows open; it hands its semester flag on to the exam pages.
class Exams2Model : public ExamListModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Exams2Model(QObject *parent = nullptr);

protected:
    std::optional<bool> handedOnSemester() const override;
};
