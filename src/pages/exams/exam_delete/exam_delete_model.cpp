/*
 * Runs the delete dialog of an exam. Cancel closes the dialog's entry, and remove sends the delete
 * and hands the answer to the after-write chain, which closes the dialog before any navigation.
 * The m_deleting flag stops a second send; it is cleared only when the delete failed and the
 * object still exists, so a failed delete can be tried again.
 */
#include "exam_delete_model.h"

#include "actions/shared_write.h"
#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "pages/shared/record_fields.h"
#include "vantor/kit/pending_action.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

ExamDeleteModel::ExamDeleteModel(QObject *parent)
    : ExamComponentModel(u"ExamDeleteWidget"_s, QString(), parent) {}

void ExamDeleteModel::contextSet() {
    // UniqueConnection stops repeated context sets from stacking connections; a session change
    // makes the view read writeDenied again.
    connect(context().appState, &VTAppState::sessionChanged, this, &PageModel::changed, Qt::UniqueConnection);
    emit changed();
}

bool ExamDeleteModel::writeDenied() const {
    // Parental mode denies the delete.
    return context().appState && context().appState->isParentalMode();
}

void ExamDeleteModel::cancel() {
    log(u"EXAM_DELETE_COMP_ABBRECHEN_BTN_ON_TAP"_s);
    log(u"Button_close_dialog_drawer_etc"_s);
    context().router->closeEntry(m_entryId);
}

PendingAction *ExamDeleteModel::remove() {
    return PendingAction::start(removeAction());
}

QCoro::Task<> ExamDeleteModel::removeAction() {
    if (m_deleting || writeDenied())
        co_return;
    m_deleting = true;
    log(u"EXAM_DELETE_COMP_LSCHEN_BTN_ON_TAP"_s);
    log(u"Button_backend_call"_s);
    QPointer<ExamDeleteModel> self(this);
    const AppContext services = context();
    // These values are copied before the await, so the chain can use them even after the dialog
    // object is gone.
    const int entryId = m_entryId;
    const std::optional<bool> semester = isSemester();
    const std::optional<qint64> examId = wholeNumberAt(exam(), {"id"});
    // The lambda builds the request from captured copies and reads the access token each time it
    // runs.
    QCoro::Task<ApiCallResponse> write = writeWithRenewal(services, [services, examId] {
        return DeleteExamCall::call(services.backend, services.appState->access(), examId);
    });
    const ApiCallResponse response = co_await std::move(write);
    if (self)
        m_deleteResult = response;
    // A named chain: g++ 12 miscompiles a braced temporary inside a co_await expression.
    AfterWrite chain{.context = services,
                     .page = QPointer<QObject>(self.data()),
                     .isSemester = semester,
                     .pushGrades = true,
                     .beforeNavigate = [services, entryId] { services.router->closeEntry(entryId); }};
    co_await runAfterWriteChain(std::move(chain), response);
    // An accepted delete is not offered again (the dialog has closed by then).
    if (!self || response.succeeded())
        co_return;
    m_deleting = false;
    emit changed();
}
