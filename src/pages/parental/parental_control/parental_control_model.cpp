/*
 * Shows the stored parent account. The text fields are read from the app state's record on each
 * call, while the three sharing flags are copied once when the page starts. After the first frame
 * the account is reloaded through reloadParentAccount unless the route says it was just loaded.
 */
#include "parental_control_model.h"

#include "app_state.h"
#include "backend/notices/notice_kind.h"
#include "pages/parental/parent_account_record.h"
#include "pages/parental/text_sharing.h"
#include "pages/shared/record_fields.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

ParentalControlModel::ParentalControlModel(QObject *parent)
    : StudentOnlyPageModel(u"ParentalControlWidget"_s, u"ParentalControl"_s, parent) {}

void ParentalControlModel::pageStarted() {
    // The flags are not read again when changed fires after a reload; they only follow the record
    // when pageStarted runs again.
    const Json stored = record();
    m_timetableShared = parentAccountFlag(stored, "isTimetable");
    m_gradesShared = parentAccountFlag(stored, "isGrades");
    m_absencesShared = parentAccountFlag(stored, "isAbsences");
    emit changed();
}

Json ParentalControlModel::record() const {
    // Without an app state, the fields are read from a null Json.
    return context().appState ? context().appState->ParentAccountData() : Json();
}

QString ParentalControlModel::school() const {
    return figureText(record(), {"school"});
}

QString ParentalControlModel::email() const {
    return figureText(record(), {"email"});
}

QString ParentalControlModel::profileName() const {
    return figureText(record(), {"profileName"});
}

QString ParentalControlModel::code() const {
    return figureText(record(), {"code"});
}

bool ParentalControlModel::codeShareable() const {
    return presenceFlag(record(), {"code"});
}

QCoro::Task<std::optional<ParentAccountLoad>> ParentalControlModel::onLoad() {
    if (accessDenied())
        co_return std::nullopt;
    log(u"PARENTAL_CONTROL_ParentalControl_ON_INIT"_s);
    // reloadParentAccount opens this page with isLoaded, and in that case no second request is
    // made.
    if (routeValue("$.isLoaded") == Json(true))
        co_return std::nullopt;
    const ParentAccountLoad outcome = co_await reloadParentAccount(context(), this, u"ParentalControl"_s);
    co_return outcome;
}

void ParentalControlModel::afterFirstFrame() {
    // The flag ensures that repeated first-frame calls start only one reload.
    if (m_loadStarted)
        return;
    m_loadStarted = true;
    // The returned task is not awaited here.
    onLoad();
}

void ParentalControlModel::copyCode() {
    log(u"PARENTAL_CONTROL_Container_nqkw9ni9_ON_T"_s);
    log(u"Container_copy_to_clipboard"_s);
    copyToClipboard(code());
    log(u"Container_show_snack_bar"_s);
    if (context().snackBars)
        context().snackBars->show({u"Code kopiert!"_s, noticeColor(NoticeKind::Success), 4000});
}

void ParentalControlModel::shareCode() {
    log(u"PARENTAL_CONTROL_CODE_TEILEN_BTN_ON_TAP"_s);
    log(u"Button_share"_s);
    const std::optional<QString> text = parentShareText(record());
    // If the code is not a whole number, nothing is shared.
    if (!text)
        return;
    shareByEmail(context(), *text);
}

void ParentalControlModel::editAccount() {
    log(u"PARENTAL_CONTROL_ACCOUNT_BEARBEITEN_BTN_"_s);
    log(u"Button_navigate_to"_s);
    // The edit page is pushed on top, so back returns here.
    context().router->pushNamed(u"ParentalControlEdit"_s);
}

void ParentalControlModel::back() {
    log(u"PARENTAL_CONTROL_arrow_back_ICN_ON_TAP"_s);
    log(u"IconButton_navigate_back"_s);
    context().router->safePop();
}
