#pragma once

#include "exam_list_model.h"

// The second exam list, reached only by its route: its exams always count as the current
// semester's.
class Exams2CopyModel : public ExamListModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Exams2CopyModel(QObject *parent = nullptr);

protected:
    std::optional<bool> handedOnSemester() const override { return false; }
};
