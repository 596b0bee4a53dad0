/*
 * Holds the shared add and edit exam form. The setters filter typed text and emit changed, preset
 * loads stored values unfiltered, and the date sheet's answer goes to datePickedFromSheet. Saving
 * refuses to resend, sends the subclass's write through writeWithRenewal and records whether it
 * was accepted. It then hands the response to runAfterWriteChain with the route's semester flag.
 */
#include "exam_form_model.h"

#include "actions/shared_write.h"
#include "app_state.h"
#include "exam_fields.h"
#include "exam_navigation.h"
#include "pages/pages.h"
#include "vantor/input_filter.h"
#include "vantor/kit/pending_action.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

void ExamFormModel::contextSet() {
    StudentOnlyPageModel::contextSet();
    // Re-emits changed after the base class has taken the context, so bindings re-read the
    // properties that depend on it.
    emit changed();
}

void ExamFormModel::setTitle(const QString &title) {
    // The filter sees both old and new text; with examTitleMaxLength at 80, a paste that would
    // make the name 81 UTF-16 units long keeps the old name.
    m_title = InputFilter::maxLength(examTitleMaxLength).filter(m_title, title);
    emit changed();
}

void ExamFormModel::setGrade(const QString &grade) {
    m_grade = InputFilter::decimalNumber().filter(m_grade, grade);
    emit changed();
}

void ExamFormModel::setWeight(const QString &weight) {
    m_weight = InputFilter::decimalNumber().filter(m_weight, weight);
    emit changed();
}

void ExamFormModel::setNotes(const QString &notes) {
    m_notes = notes;
    emit changed();
}

void ExamFormModel::setCounts(bool counts) {
    m_counts = counts;
    emit changed();
}

std::optional<bool> ExamFormModel::isSemester() const {
    // Read from the route each time; only a JSON boolean under isSemester counts.
    return semesterFlag(routeValue("$.isSemester"));
}

void ExamFormModel::preset(const QString &title, const QString &grade, const QString &weight, bool counts,
                           const QString &notes) {
    // Stored values are taken as they are, even where the fields would not admit them.
    m_title = title;
    m_grade = grade;
    m_weight = weight;
    m_counts = counts;
    m_notes = notes;
    emit changed();
}

PendingAction *ExamFormModel::pickDate() {
    return PendingAction::start(pickDateAction());
}

QCoro::Task<> ExamFormModel::pickDateAction() {
    log(dateButtonEvent());
    log(u"Button_bottom_sheet"_s);
    // The sheet can outlive the page; the guard keeps a closed page from being written to.
    QPointer<ExamFormModel> self(this);
    const QVariant picked = co_await context().router->showBottomSheet(pageView(u"ExamDateWidget"_s));
    if (!self)
        co_return;
    // An invalid variant, meaning the sheet closed without an answer, becomes none; any other
    // value is taken as its text.
    datePickedFromSheet(picked.isValid() ? std::optional<QString>(picked.toString()) : std::nullopt);
}

void ExamFormModel::datePickedFromSheet(const std::optional<QString> &picked) {
    m_datePicked = picked;
    emit changed();
}

PendingAction *ExamFormModel::save() {
    return PendingAction::start(saveAction());
}

QCoro::Task<> ExamFormModel::saveAction() {
    // An accepted write is never sent again, nor one while it is under way.
    if (accessDenied() || m_sending || m_accepted)
        co_return;
    // The subclass's events are logged only when a write actually starts.
    for (const QString &event : saveEvents())
        log(event);
    QPointer<ExamFormModel> self(this);
    // Context and flag are copied before the first await, since the page may be destroyed while
    // the write runs.
    const AppContext services = context();
    const std::optional<bool> semester = isSemester();
    // Set before sending, so a second tap during the write returns at the guard.
    m_sending = true;
    // Each call of the lambda re-checks the page; once the page is gone, it returns a default
    // response instead of touching it.
    QCoro::Task<ApiCallResponse> write = writeWithRenewal(services, [self]() -> QCoro::Task<ApiCallResponse> {
        if (!self)
            co_return ApiCallResponse{};
        co_return co_await self->sendWrite();
    });
    const ApiCallResponse response = co_await std::move(write);
    // Only a living page is updated. Once a write is accepted, later saves return at the guard,
    // while a refused write can be saved again.
    if (self) {
        m_sending = false;
        m_accepted = response.succeeded();
    }
    // A named chain: g++ 12 miscompiles a braced temporary inside a co_await expression.
    AfterWrite chain{.context = services, .page = QPointer<QObject>(self.data()), .isSemester = semester};
    // The chain runs even when the page is gone; the null page pointer then suppresses its notices
    // and navigation.
    co_await runAfterWriteChain(std::move(chain), response);
}
