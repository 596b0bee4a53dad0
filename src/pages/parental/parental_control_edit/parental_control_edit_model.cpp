/*
 * Edits the parent account: the name and three sharing flags start from the stored record,
 * switches set the flags, and saving sends them. The answer is stored when it is an object, a
 * notice is shown, and the access page replaces the parental pages. The stored answer is kept even
 * if the page closed while waiting; notices and navigation are skipped in that case.
 */
#include "parental_control_edit_model.h"

#include "actions/shared_write.h"
#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "backend/notices/notice_kind.h"
#include "pages/parental/parent_account_record.h"
#include "pages/shared/record_fields.h"
#include "vantor/input_filter.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {
// The notice duration in milliseconds.
constexpr int noticeMs = 1800;
// The longest name that can be typed, in UTF-16 units.
constexpr qsizetype nameMaxLength = 80;
} // namespace

ParentalControlEditModel::ParentalControlEditModel(QObject *parent)
    : StudentOnlyPageModel(u"ParentalControlEditWidget"_s, u"ParentalControlEdit"_s, parent) {}

void ParentalControlEditModel::pageStarted() {
    // This assumes the app state is present, unlike the access page's reads.
    const Json stored = context().appState->ParentAccountData();
    // The stored name as it is, even longer than the field admits.
    m_name = figureText(stored, {"profileName"});
    m_timetableShared = parentAccountFlag(stored, "isTimetable");
    // A flag that is not a boolean stays none and is sent as none unless the student touches its
    // switch.
    m_gradesShared = parentAccountFlag(stored, "isGrades");
    m_absencesShared = parentAccountFlag(stored, "isAbsences");
    emit changed();
}

void ParentalControlEditModel::setName(const QString &name) {
    m_name = InputFilter::maxLength(nameMaxLength).filter(m_name, name);
    emit changed();
}

void ParentalControlEditModel::setTimetableShared(bool shared) {
    // Once tapped, a switch holds a value and never goes back to none. The event is logged after
    // the view has been told.
    m_timetableShared = shared;
    emit changed();
    log(u"PARENTAL_CONTROL_EDIT_Switch_z6et6ffl_ON"_s);
}

void ParentalControlEditModel::setGradesShared(bool shared) {
    m_gradesShared = shared;
    emit changed();
    log(u"PARENTAL_CONTROL_EDIT_Switch_qdxhh8ah_ON"_s);
}

void ParentalControlEditModel::setAbsencesShared(bool shared) {
    m_absencesShared = shared;
    emit changed();
    log(u"PARENTAL_CONTROL_EDIT_Switch_mkqnj2pv_ON"_s);
}

QCoro::Task<bool> ParentalControlEditModel::saveAccount() {
    // The guard shows whether the page survived the request. The context copy stays usable even if
    // the page is gone.
    const QPointer<ParentalControlEditModel> self(this);
    const AppContext context = PageModel::context();
    log(u"PARENTAL_CONTROL_EDIT_ACCOUNT_ERSTELLEN_"_s);
    if (accessDenied())
        co_return false;
    // An empty name sends nothing and shows a failure notice.
    if (m_name.isEmpty()) {
        log(u"Button_show_snack_bar"_s);
        context.snackBars->show({u"Fehlgeschlagen"_s, noticeColor(NoticeKind::Failure), noticeMs});
        co_return false;
    }
    log(u"Button_backend_call"_s);
    QCoro::Task<ApiCallResponse> write =
        writeWithRenewal(context, [context, name = m_name, timetable = m_timetableShared,
                                   grades = m_gradesShared, absences = m_absencesShared] {
            return GetParentCodeCall::call(context.backend, context.appState->access(), name, timetable,
                                           grades, absences);
        });
    const ApiCallResponse response = co_await std::move(write);
    // Only a record is stored: an answer that is none (a captive portal's page) would wipe it.
    const bool saved = response.succeeded() && response.decodedBody->is_object();
    if (saved) {
        context.analytics->logFirebaseEvent(u"Button_update_app_state"_s);
        context.appState->setParentAccountData(*response.decodedBody);
    }
    // If the page is gone, the answer is stored but no notice or navigation happens.
    if (!self)
        co_return saved;
    if (saved) {
        log(u"Button_show_snack_bar"_s);
        context.snackBars->show(
            {u"Account erstellt/aktualisiert"_s, noticeColor(NoticeKind::Success), noticeMs});
    }
    log(u"Button_navigate_to"_s);
    // In place of the parental pages below: the access page loads the account and tells how it
    // stands, one back away from where the parental pages were opened.
    context.router->pushNamedInPlaceOf({u"ParentalControl"_s, u"ParentalControlEdit"_s},
                                       u"ParentalControl"_s);
    co_return saved;
}

PendingAction *ParentalControlEditModel::save() {
    // The pointer is a parameter, not a capture, because a coroutine lambda's captures do not live
    // in its frame while its copied parameters do.
    return PendingAction::start([](QPointer<ParentalControlEditModel> self) -> QCoro::Task<> {
        if (self)
            co_await self->saveAccount();
    }(this));
}

void ParentalControlEditModel::back() {
    log(u"PARENTAL_CONTROL_EDIT_arrow_back_ICN_ON_"_s);
    log(u"IconButton_navigate_back"_s);
    context().router->safePop();
}
