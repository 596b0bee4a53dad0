#pragma once

#include "shell/page_model.h"
#include "vantor/kit/choice_controllers.h"

#include <QStringList>
#include <QVariantList>

// A still demonstration of a grades overview in English: fixed texts and figures, a semester
// choice that changes only what the choice itself shows. It reads, asks and stores nothing.
class GradePageInspoModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ChoiceFieldController *semesterDropDownController READ semesterDropDownController CONSTANT)
    Q_PROPERTY(QStringList semesterOptions READ semesterOptions CONSTANT)
    Q_PROPERTY(QVariantList summary READ summary CONSTANT)
    Q_PROPERTY(QVariantList courses READ courses CONSTANT)

public:
    explicit GradePageInspoModel(QObject *parent = nullptr);

    ChoiceFieldController *semesterDropDownController() const { return m_semesterDropDownController; }
    QStringList semesterOptions() const;
    // Each a map of "value" in "color" over "label".
    QVariantList summary() const;
    // Each a map of "name", "subtitle", "grade" on "gradeColor" (empty for none) and "figures",
    // each figure a map of "label" over "value" in "color".
    QVariantList courses() const;

private:
    ChoiceFieldController *m_semesterDropDownController;
};
