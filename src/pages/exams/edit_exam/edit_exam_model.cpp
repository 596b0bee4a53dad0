/*
 * Fills the exam form from the route's exam record when the page starts, keeps the date shown on
 * the button, and either sends the edit request or opens the delete dialog for that record. The
 * shown date follows the record until the date sheet returns a non-empty day. The request itself
 * carries only a day picked during this visit.
 */
#include "edit_exam_model.h"

#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "exam_navigation.h"
#include "pages/shared/record_fields.h"
#include "vantor/kit/pending_action.h"

using namespace Qt::StringLiterals;

EditExamModel::EditExamModel(QObject *parent)
    : ExamFormModel(u"EditExamWidget"_s, u"EditExam"_s, parent) {}

bool EditExamModel::hasExam() const {
    // Any value that is not an object, a missing route value included, means there is no exam.
    return exam().is_object();
}

void EditExamModel::pageStarted() {
    const Json record = exam();
    // The switch says whether the grade counts; the record whether it is struck out.
    preset(figureText(record, {"title"}), figureText(record, {"value"}), figureText(record, {"gradeWeight"}),
           !recordFlag(record, {"isGradeStroked"}),
           presenceFlag(record, {"notes"}) ? figureText(record, {"notes"}) : u" "_s);
    log(u"EDIT_EXAM_PAGE_EditExam_ON_INIT_STATE"_s);
    log(u"EditExam_update_page_state"_s);
    m_shownDate = figureText(record, {"date"});
    emit changed();
}

QString EditExamModel::dateButtonEvent() const {
    return u"EDIT_EXAM_PAGE_WHLE_EIN_DATUM_BTN_ON_TAP"_s;
}

void EditExamModel::datePickedFromSheet(const std::optional<QString> &picked) {
    ExamFormModel::datePickedFromSheet(picked);
    // A sheet closed without a value, or one that returns empty text, leaves the shown date as it
    // was.
    if (picked && !picked->isEmpty()) {
        log(u"Button_update_page_state"_s);
        m_shownDate = *picked;
        emit changed();
    }
}

QStringList EditExamModel::saveEvents() const {
    return {u"EDIT_EXAM_PAGE_SPEICHERN_BTN_ON_TAP"_s, u"Button_backend_call"_s};
}

QCoro::Task<ApiCallResponse> EditExamModel::sendWrite() {
    // "date" is what the sheet gave back during this visit, not the shown date.
    return EditExamCall::call(context().backend, context().appState->access(), title(),
                              wholeNumberAt(exam(), {"id"}), grade(), weight(), counts(), notes(),
                              datePicked());
}

PendingAction *EditExamModel::deleteExam() {
    return PendingAction::start(deleteExamAction());
}

QCoro::Task<> EditExamModel::deleteExamAction() {
    // When access is denied or the record is missing, nothing is logged and no dialog opens.
    if (accessDenied() || !hasExam())
        co_return;
    log(u"EDIT_EXAM_PAGE_delete_outline_ICN_ON_TAP"_s);
    log(u"IconButton_alert_dialog"_s);
    co_await showExamDeleteDialog(context(), exam(), isSemester());
}
