/*
 * Holds the exam and semester flag a dialog was opened with, converting between QML values and the
 * stored JSON and optional flag.
 */
#include "exam_component_model.h"

QString ExamComponentModel::examText() const {
    return writeJsonText(m_exam);
}

void ExamComponentModel::setExamText(const QString &text) {
    // Text that does not parse leaves a default Json, not the previous exam.
    m_exam = parseJson(text.toUtf8()).value_or(Json());
    emit changed();
}

QVariant ExamComponentModel::isSemesterValue() const {
    return m_isSemester ? QVariant(*m_isSemester) : QVariant();
}

void ExamComponentModel::setIsSemesterValue(const QVariant &value) {
    // Only a real bool sets the flag; anything else, including the string "true", clears it to
    // none.
    m_isSemester = value.typeId() == QMetaType::Bool ? std::optional(value.toBool()) : std::nullopt;
    emit changed();
}
