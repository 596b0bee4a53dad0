/*
 * Mirrors the notification settings held in the app state. The two master switches and nine option
 * flags are written there on each toggle, and changed is re-emitted on settingsChanged. send posts
 * the nine flags to the backend. Saving leaves the page only on success, while back leaves it
 * whatever the answer was.
 */
#include "notification_manager_model.h"

#include "actions/shared_write.h"
#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "backend/notices/notice_kind.h"
#include "notification_options.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {
// The event of each option's switch; the weekday pair shares one switch (4 and 5).
QString optionEvent(int index) {
    // The list is indexed by option, 0 to 8.
    static const QStringList events{
        u"NOTIFICATION_MANAGER_Switch_nm73z35v_ON_"_s, u"NOTIFICATION_MANAGER_Switch_x8bp6njb_ON_"_s,
        u"NOTIFICATION_MANAGER_Switch_5pps9yu8_ON_"_s, u"NOTIFICATION_MANAGER_Switch_x2ouzb8q_ON_"_s,
        u"NOTIFICATION_MANAGER_Switch_mo55droo_ON_"_s, u"NOTIFICATION_MANAGER_Switch_mo55droo_ON_"_s,
        u"NOTIFICATION_MANAGER_Switch_jw59qkq2_ON_"_s, u"NOTIFICATION_MANAGER_Switch_zjxirbi4_ON_"_s,
        u"NOTIFICATION_MANAGER_Switch_5knu3qmj_ON_"_s};
    // An index outside the list gives an empty event name.
    return events.value(index);
}
} // namespace

NotificationManagerModel::NotificationManagerModel(QObject *parent)
    : PageModel(u"NotificationManagerWidget"_s, u"NotificationManager"_s, parent) {}

void NotificationManagerModel::contextSet() {
    if (VTAppState *state = context().appState) {
        // UniqueConnection stops a second contextSet from connecting twice.
        connect(state, &VTAppState::settingsChanged, this, &PageModel::changed, Qt::UniqueConnection);
    }
    emit changed();
}

bool NotificationManagerModel::timetableMaster() const {
    // Without an app state the switch reads as off.
    return context().appState && context().appState->TimetableNotification();
}

bool NotificationManagerModel::gradeMaster() const {
    return context().appState && context().appState->GradeNotification();
}

QList<bool> NotificationManagerModel::storedOptions() const {
    // The stored list is passed through notificationOptions. Without an app state, an empty list
    // is passed.
    return notificationOptions(context().appState ? context().appState->NotificationManagement()
                                                  : QList<bool>());
}

QVariantList NotificationManagerModel::options() const {
    QVariantList flags;
    for (bool flag : storedOptions())
        flags.append(flag);
    return flags;
}

bool NotificationManagerModel::gradeDetailsVisible() const {
    // at(6) relies on storedOptions having the nine flags, as send does. The details show while
    // grade notifications are on and option 6 is off.
    return gradeMaster() && !storedOptions().at(6);
}

void NotificationManagerModel::stored(const QString &event) {
    log(event);
    log(u"Switch_update_app_state"_s);
}

void NotificationManagerModel::setTimetableMaster(bool value) {
    stored(u"NOTIFICATION_MANAGER_Switch_ozrf1d0v_ON_"_s);
    context().appState->setTimetableNotification(value);
    emit changed();
}

void NotificationManagerModel::setGradeMaster(bool value) {
    stored(u"NOTIFICATION_MANAGER_Switch_lxjrqb3c_ON_"_s);
    context().appState->setGradeNotification(value);
    emit changed();
}

void NotificationManagerModel::setOption(int index, bool value) {
    // Options 4 and 5 form the weekday pair, which only setWeekday writes. Indices outside 0 to 8
    // are ignored.
    if (index < 0 || index > 8 || index == 4 || index == 5)
        return;
    stored(optionEvent(index));
    storeNotificationOption(*context().appState, index, value);
    emit changed();
}

void NotificationManagerModel::setWeekday(bool value) {
    stored(optionEvent(5));
    // The pair is kept opposite: setWeekday(true) stores option 4 as false and option 5 as true,
    // each followed by changed.
    storeNotificationOption(*context().appState, 4, !value);
    emit changed();
    log(u"Switch_update_app_state"_s);
    storeNotificationOption(*context().appState, 5, value);
    emit changed();
}

QCoro::Task<bool> NotificationManagerModel::send(QString prefix) {
    const AppContext ctx = context();
    // The prefix names the control, so "Button" gives "Button_backend_call".
    log(prefix + u"_backend_call"_s);
    // Always the nine, whatever length the stored list has.
    Json settings = Json::array();
    for (bool flag : storedOptions())
        settings.push_back(flag);
    // The flags are captured as they stood before the request.
    QCoro::Task<ApiCallResponse> write = writeWithRenewal(ctx, [ctx, settings] {
        return NotificationCustomisationCall::call(ctx.backend, ctx.appState->access(), settings);
    });
    const ApiCallResponse answer = co_await std::move(write);
    ctx.analytics->logFirebaseEvent(prefix + u"_show_snack_bar"_s);
    if (answer.succeeded())
        ctx.snackBars->show(
            {u"Änderungen erfolgreich gespeichert!"_s, noticeColor(NoticeKind::Success), 1300});
    else
        ctx.snackBars->show({u"Speichern Fehlgeschlagen!"_s, noticeColor(NoticeKind::Failure), 1300});
    co_return answer.succeeded();
}

QCoro::Task<> NotificationManagerModel::saveTask() {
    const AppContext ctx = context();
    QPointer<NotificationManagerModel> self(this);
    log(u"NOTIFICATION_MANAGER_SPEICHERN_BTN_ON_TA"_s);
    const bool saved = co_await send(u"Button"_s);
    // A failed save keeps the page open; its notice has already been shown.
    if (!self || !saved)
        co_return;
    log(u"Button_navigate_back"_s);
    ctx.router->safePop();
}

QCoro::Task<> NotificationManagerModel::backTask() {
    const AppContext ctx = context();
    QPointer<NotificationManagerModel> self(this);
    log(u"NOTIFICATION_MANAGER_arrow_back_ICN_ON_T"_s);
    // Closes whatever the answer was: the notice has told it.
    const bool saved = co_await send(u"IconButton"_s);
    Q_UNUSED(saved)
    if (!self)
        co_return;
    log(u"IconButton_navigate_back"_s);
    ctx.router->safePop();
}
