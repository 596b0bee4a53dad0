/*
 * Configures the exam list page that course rows open, with its widget name, screen name and
 * control events. It reads the route's semester flag and passes it on to the exam pages it opens.
 */
#include "exams2_model.h"

#include "exam_navigation.h"

using namespace Qt::StringLiterals;

Exams2Model::Exams2Model(QObject *parent)
    : ExamListModel(u"Exams2Widget"_s, u"Exams2"_s,
                    {.editCourse = u"EXAMS2_PAGE_edit_ICN_ON_TAP"_s,
                     .calculator = u"EXAMS2_PAGE_NOTEN_RECHNER_BTN_ON_TAP"_s,
                     .addExam = u"EXAMS2_PAGE_HINZUFGEN_BTN_ON_TAP"_s,
                     .cardTap = u"EXAMS2_PAGE_listContainer_ON_TAP"_s,
                     .cardLongPress = u"EXAMS2_PAGE_listContainer_ON_LONG_PRESS"_s},
                    parent) {}

// Only a JSON boolean under isSemester in the route counts; anything else hands on no flag, so
// addExam and openExam leave isSemester out of their queries.
std::optional<bool> Exams2Model::handedOnSemester() const {
    return semesterFlag(routeValue("$.isSemester"));
}
