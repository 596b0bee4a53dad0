/*
 * Configures the second exam list page with its widget name, screen name and its own control event
 * names.
 */
#include "exams2_copy_model.h"

using namespace Qt::StringLiterals;

// Its handedOnSemester is always false, so every add, view and popup it opens carries isSemester
// false, and after a save the chain goes to the grades tab.
Exams2CopyModel::Exams2CopyModel(QObject *parent)
    : ExamListModel(u"Exams2CopyWidget"_s, u"Exams2Copy"_s,
                    {.editCourse = u"EXAMS2_COPY_PAGE_edit_ICN_ON_TAP"_s,
                     .calculator = u"EXAMS2_COPY_NOTEN_RECHNER_BTN_ON_TAP"_s,
                     .addExam = u"EXAMS2_COPY_PAGE_HINZUFGEN_BTN_ON_TAP"_s,
                     .cardTap = u"EXAMS2_COPY_PAGE_listContainer_ON_TAP"_s,
                     .cardLongPress = u"EXAMS2_COPY_listContainer_ON_LONG_PRESS"_s},
                    parent) {}
