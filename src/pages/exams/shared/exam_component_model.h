#pragma once

#include "shell/page_model.h"

#include <QVariant>

#include <optional>

// A dialog or popup about one exam, handed the exam and the semester flag by its opener.
class ExamComponentModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the exam dialogs")
    // The exam as JSON text.
    Q_PROPERTY(QString exam READ examText WRITE setExamText NOTIFY changed)
    // true, false, or undefined when the opener had no flag.
    Q_PROPERTY(QVariant isSemester READ isSemesterValue WRITE setIsSemesterValue NOTIFY changed)

public:
    using PageModel::PageModel;

    QString examText() const;
    void setExamText(const QString &text);
    QVariant isSemesterValue() const;
    void setIsSemesterValue(const QVariant &value);

protected:
    const Json &exam() const { return m_exam; }
    std::optional<bool> isSemester() const { return m_isSemester; }

private:
    Json m_exam;
    std::optional<bool> m_isSemester;
};
