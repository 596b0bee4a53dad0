/*
 * Runs the steps both settings pages share. load asks the backend for the two notification flags
 * and fetches the personal record when none is stored. The switch tasks show a moved switch at
 * once, send both flags, and write the store only on success. The shown switch values live in this
 * model: showStoredFlags copies the stored flags in, except for a switch whose request is still
 * running, counted per switch. statusSettled lets a switch task wait until load's status request
 * has answered.
 */
#include "settings_page_model.h"

#include "actions/shared_write.h"
#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "backend/notices/notice_kind.h"
#include "log_out.h"
#include "pages.h"
#include "vantor/json/json_field.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

#include <build_config.h>

#include <QCoro/QCoroSignal>
#include <QPointer>

using namespace Qt::StringLiterals;

SettingsPageModel::SettingsPageModel(QString elementType, QString screenName, SettingsPageEvents events,
                                     QObject *parent)
    : PageModel(std::move(elementType), std::move(screenName), parent)
    , m_events(std::move(events)) {}

void SettingsPageModel::contextSet() {
    if (VTAppState *state = context().appState) {
        // UniqueConnection keeps a repeated context set from connecting twice, which would emit
        // changed twice for each store change.
        connect(state, &VTAppState::settingsChanged, this, &PageModel::changed, Qt::UniqueConnection);
        connect(state, &VTAppState::sessionChanged, this, &PageModel::changed, Qt::UniqueConnection);
    }
    emit changed();
}

void SettingsPageModel::pageStarted() {
    showStoredFlags();
}

void SettingsPageModel::showStoredFlags() {
    const VTAppState &state = *context().appState;
    // While a request for this switch runs, the student's position stays shown; e.g. with one
    // grade request pending, a stored false does not replace a shown true.
    if (m_gradeRequests == 0)
        m_gradeSwitchValue = state.GradeNotification();
    if (m_timetableRequests == 0)
        m_timetableSwitchValue = state.TimetableNotification();
    emit changed();
}

QString SettingsPageModel::personalText(std::string_view path) const {
    if (!context().appState)
        return {};
    const Json value = getJsonField(context().appState->PersonalInfo(), path);
    // A null or missing value gives the empty text.
    return value.is_null() ? QString() : jsonTextForm(value);
}

QString SettingsPageModel::firstName() const {
    return personalText("$.Vorname");
}

QString SettingsPageModel::lastName() const {
    return personalText("$.Nachname");
}

QString SettingsPageModel::email() const {
    return personalText("$.EMail");
}

bool SettingsPageModel::isParentalMode() const {
    return context().appState && context().appState->isParentalMode();
}

QString SettingsPageModel::versionText() const {
    return QString::fromLatin1(BuildConfig::versionText);
}

QCoro::Task<> SettingsPageModel::load() {
    // What is needed after the await is copied first: the page may be destroyed while the request
    // runs, and self turns null then.
    const AppContext ctx = context();
    QPointer<SettingsPageModel> self(this);
    const QString prefix = m_events.loadPrefix;
    const QString detailsPrefix = m_events.detailsPrefix;
    log(m_events.opening);
    log(prefix + u"_backend_call"_s);
    // Set before the request so that a switch moved in the meantime waits on statusSettled.
    m_statusLoading = true;
    const ApiCallResponse status =
        co_await GetNotificationStatusCall::call(ctx.backend, ctx.appState->access());
    // Cleared and signalled only while the page lives, which releases any switch task waiting in
    // switchMoved.
    if (self) {
        m_statusLoading = false;
        emit statusSettled();
    }
    if (status.succeeded()) {
        ctx.analytics->logFirebaseEvent(prefix + u"_update_app_state"_s);
        const OptionalFlag grades = GetNotificationStatusCall::gradeStatus(status.decodedBody);
        const OptionalFlag timetable = GetNotificationStatusCall::timetableStatus(status.decodedBody);
        // An answer without both flags says nothing reliable: the stored flags stay.
        // Told to the area: the options page, opened while the request ran, shows these flags.
        if (grades && timetable) {
            ctx.appState->update([&] {
                ctx.appState->setGradeNotification(*grades);
                ctx.appState->setTimetableNotification(*timetable);
            });
        }
        // Refreshes the switches from the store; a switch with a running request keeps its shown
        // position.
        if (self)
            showStoredFlags();
    }
    // The page may have closed during the request: the details are stored all the same.
    ctx.analytics->logFirebaseEvent(prefix + u"_action_block"_s);
    // The static step gets the copied context, so it works without this page.
    co_await updateDetails(ctx, detailsPrefix);
    if (self)
        emit changed();
}

QCoro::Task<> SettingsPageModel::updateDetails(AppContext ctx, QString prefix) {
    // Any stored record, even an empty object, skips the request; only null leads to a fetch.
    if (!ctx.appState->PersonalInfo().is_null())
        co_return;
    ctx.analytics->logFirebaseEvent(prefix + u"_backend_call"_s);
    // No scheme: the call sends a student's, as the settings pages do in parental mode too.
    const ApiCallResponse answer = co_await GetDetailsCall::call(ctx.backend, ctx.appState->access());
    if (!answer.succeeded())
        co_return;
    ctx.analytics->logFirebaseEvent(prefix + u"_update_app_state"_s);
    // A success without details stores null, so the next load asks again.
    ctx.appState->setPersonalInfo(GetDetailsCall::details(answer.decodedBody).value_or(Json()));
}

QCoro::Task<> SettingsPageModel::switchGrade(bool value) {
    return switchMoved(Moved::Grade, value);
}

QCoro::Task<> SettingsPageModel::switchTimetable(bool value) {
    return switchMoved(Moved::Timetable, value);
}

QCoro::Task<> SettingsPageModel::switchMoved(Moved moved, bool value) {
    const AppContext ctx = context();
    QPointer<SettingsPageModel> self(this);
    const bool isGrade = moved == Moved::Grade;
    (isGrade ? m_gradeSwitchValue : m_timetableSwitchValue) = value;
    ++(isGrade ? m_gradeRequests : m_timetableRequests);
    emit changed();
    if (isGrade)
        log(value ? m_events.gradeOn : m_events.gradeOff);
    else
        log(value ? m_events.timetableOn : m_events.timetableOff);
    log(u"Switch_backend_call"_s);
    // The other switch travels as the backend has it: a position it never accepted must not be
    // sent along, so a switch moved while the status is asked for waits for its answer.
    if (m_statusLoading)
        co_await qCoro(this, &SettingsPageModel::statusSettled);
    // Read after the wait, so the other flag is what load may just have stored; e.g. grade moved
    // on while the stored timetable flag is false sends timetable false and grade true.
    const bool timetable = isGrade ? ctx.appState->TimetableNotification() : value;
    const bool grade = isGrade ? value : ctx.appState->GradeNotification();
    // The lambda reads the access token each time it is invoked, not once here.
    QCoro::Task<ApiCallResponse> write = writeWithRenewal(ctx, [ctx, timetable, grade] {
        return ManageNotificationsCall::call(ctx.backend, ctx.appState->access(), timetable, grade);
    });
    const ApiCallResponse answer = co_await std::move(write);
    ctx.analytics->logFirebaseEvent(answer.succeeded() ? u"Switch_update_app_state"_s
                                                       : u"Switch_show_snack_bar"_s);
    if (answer.succeeded()) {
        ctx.appState->update([&] {
            ctx.appState->setTimetableNotification(timetable);
            // Switching timetable notifications off leaves the stored grade flag as it was.
            if (isGrade || value)
                ctx.appState->setGradeNotification(grade);
        });
        ctx.analytics->logFirebaseEvent(u"Switch_show_snack_bar"_s);
        // The snack bars show even when the page has closed, since they go through the copied
        // context.
        ctx.snackBars->show({u"Updated"_s, noticeColor(NoticeKind::Success), 4000});
    } else {
        ctx.snackBars->show({u"Fehlgeschlagen"_s, noticeColor(NoticeKind::Alert), 4000});
    }
    // A destroyed page has no counters left to release; the store is already written.
    if (!self)
        co_return;
    // A refused switch goes back to what the backend has.
    --(isGrade ? m_gradeRequests : m_timetableRequests);
    // After the decrement above, a count of zero shows the store: the sent value after success,
    // the unchanged one after failure; e.g. after two quick moves the shown value holds until both
    // have answered.
    showStoredFlags();
}

QCoro::Task<> SettingsPageModel::logOutTask() {
    // The page pointer lets logOut skip the navigation once this page is gone.
    co_await ::logOut(context(), m_events.logOut, QPointer<QObject>(this));
}

QCoro::Task<> SettingsPageModel::feedbackTask() {
    QPointer<SettingsPageModel> self(this);
    log(m_events.feedbackTap);
    log(m_events.feedbackSheet);
    // Waits until the sheet closes; a subclass sets the sheet's options through
    // feedbackSheetProperties.
    const QVariant closed = co_await context().router->showBottomSheet(pageView(u"FeatureRequestWidget"_s),
                                                                       feedbackSheetProperties());
    if (self)
        emit changed();
}

void SettingsPageModel::openPrivacyPolicy() const {
    openWebPage(u"/home/privacy-policy"_s);
}

void SettingsPageModel::openAccountDeletion() const {
    openWebPage(u"/home/accountDeletion"_s);
}

// Every backend page opened from here logs the same two configured events, whatever its path.
void SettingsPageModel::openWebPage(const QString &pathAndQuery) const {
    log(m_events.webTap);
    log(m_events.webLaunch);
    openBackendPage(pathAndQuery);
}
