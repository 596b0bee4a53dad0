/*
 * Supplies the hooks of the new-exam form: its date label, its tap events and the add request for
 * the route's course.
 */
#include "add_exam_model.h"

#include "app_state.h"
#include "backend/api_requests/api_calls.h"

using namespace Qt::StringLiterals;

AddExamModel::AddExamModel(QObject *parent)
    : ExamFormModel(u"AddExamWidget"_s, u"AddExam"_s, parent) {}

QString AddExamModel::dateText() const {
    const std::optional<QString> &picked = datePicked();
    // An empty picked text counts as none, so the label asks the user to pick a date.
    return picked && !picked->isEmpty() ? *picked : u"Wähle ein Datum"_s;
}

QString AddExamModel::dateButtonEvent() const {
    return u"ADD_EXAM_PAGE_WHLE_EIN_DATUM_BTN_ON_TAP"_s;
}

QStringList AddExamModel::saveEvents() const {
    return {u"ADD_EXAM_PRFUNG_SPEICHERN_BTN_ON_TAP"_s, u"Button_backend_call"_s};
}

QCoro::Task<ApiCallResponse> AddExamModel::sendWrite() {
    const Json courseId = routeValue("$.courseId");
    // The picked day travels as the edit request sends it; the page shows it, so it is kept.
    return AddExamCall::call(context().backend, context().appState->access(), title(),
                             courseId.is_number_integer() ? std::optional(courseId.get<qint64>())
                                                          : std::nullopt,
                             grade(), weight(), counts(), notes(), datePicked());
}
