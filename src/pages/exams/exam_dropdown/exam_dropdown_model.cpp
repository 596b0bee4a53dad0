/*
 * Backs the menu of one exam. View and edit open their pages with the exam's query, and delete
 * opens the delete dialog and waits for it to close.
 */
#include "exam_dropdown_model.h"

#include "exam_navigation.h"
#include "vantor/kit/pending_action.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

ExamDropdownModel::ExamDropdownModel(QObject *parent)
    : ExamComponentModel(u"ExamDropdownWidget"_s, QString(), parent) {}

QString ExamDropdownModel::shownTitle() const {
    // An empty title shows the placeholder text "title".
    return m_title.isEmpty() ? u"title"_s : m_title;
}

void ExamDropdownModel::setTitle(const QString &title) {
    m_title = title;
    emit changed();
}

void ExamDropdownModel::view() {
    log(u"EXAM_DROPDOWN_remove_red_eye_ICN_ON_TAP"_s);
    log(u"IconButton_navigate_to"_s);
    // The view and edit pages receive the same query, built from the exam and its semester flag.
    context().router->pushNamed(u"ViewExam"_s, examQuery(exam(), isSemester()));
}

void ExamDropdownModel::edit() {
    log(u"EXAM_DROPDOWN_edit_outlined_ICN_ON_TAP"_s);
    log(u"IconButton_navigate_to"_s);
    context().router->pushNamed(u"EditExam"_s, examQuery(exam(), isSemester()));
}

PendingAction *ExamDropdownModel::remove() {
    // The returned action lets QML track the dialog until it closes.
    return PendingAction::start(removeAction());
}

QCoro::Task<> ExamDropdownModel::removeAction() {
    log(u"EXAM_DROPDOWN_COMP_delete_ICN_ON_TAP"_s);
    log(u"IconButton_alert_dialog"_s);
    co_await showExamDeleteDialog(context(), exam(), isSemester());
}
