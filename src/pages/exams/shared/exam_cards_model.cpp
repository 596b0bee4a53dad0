/*
 * Turns a course's "grades" array into list rows for QML cards, one per element in array order.
 */
#include "exam_cards_model.h"

#include "pages/shared/record_fields.h"
#include "vantor/json/json_field.h"

void ExamCardsModel::setCourse(const Json &course) {
    const Json grades = getJsonField(course, "$.grades");
    beginResetModel();
    // Anything but an array, such as a missing field or an object, becomes an empty list; the
    // reset makes views drop and re-read every row.
    m_exams = grades.is_array() ? grades : Json::array();
    endResetModel();
}

const Json &ExamCardsModel::exam(int row) const {
    // The row is not checked here; openExam and showActions test it before calling.
    return m_exams.at(row);
}

int ExamCardsModel::rowCount(const QModelIndex &parent) const {
    // A flat list: the children of any valid index have no rows.
    return parent.isValid() ? 0 : int(m_exams.size());
}

QVariant ExamCardsModel::data(const QModelIndex &index, int role) const {
    // Rows past the end give an empty variant rather than touching the array.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Json &exam = m_exams.at(index.row());
    switch (role) {
    case TitleRole:
        return figureText(exam, {"title"});
    case DateRole:
        return figureText(exam, {"date"});
    // The role is named "weight" but reads the exam's "gradeWeight" field.
    case WeightRole:
        return figureText(exam, {"gradeWeight"});
    case ValueRole:
        return figureText(exam, {"value"});
    case StrokedRole:
        return recordFlag(exam, {"isGradeStroked"});
    case PassedRole:
        return presenceFlag(exam, {"isPlusPointsPositive"});
    default:
        return {};
    }
}

QHash<int, QByteArray> ExamCardsModel::roleNames() const {
    return {{TitleRole, "title"}, {DateRole, "date"},       {WeightRole, "weight"},
            {ValueRole, "value"}, {StrokedRole, "stroked"}, {PassedRole, "passed"}};
}
