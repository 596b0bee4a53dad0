/*
 * Runs the parent's sign-in. A backend parent login with school, e-mail and code comes first, then
 * the app state switches to parental mode, the sign-in is mirrored in the cloud under the parent
 * role, and the full-fetch page opens. The e-mail field starts from the last parent user when the
 * page starts. A QPointer guards every page-bound step after an await, because the page may close
 * while a request runs; the app state is updated even then.
 */
#include "pages/entry/parental_code/parental_code_model.h"

#include "app_state.h"
#include "auth/app_state_notifier.h"
#include "backend/api_requests/api_calls.h"
#include "backend/notices/notice_kind.h"
#include "pages/entry/shared/cloud_mirror.h"
#include "pages/entry/shared/sign_in_token.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ParentalCodeModel::ParentalCodeModel(QObject *parent)
    : EntryPageModel(u"ParentalCodeWidget"_s, u"ParentalCode"_s, u"PARENTAL_CODE_PAGE_Text_12qa4uxj_ON_TAP"_s,
                     parent) {}

void ParentalCodeModel::pageStarted() {
    // Without an app state the field starts empty; the base start then builds the school list.
    m_email = context().appState ? context().appState->previousParentUser() : QString();
    EntryPageModel::pageStarted();
}

QCoro::Task<> ParentalCodeModel::signIn() {
    // This is a copy of the context, so the services stay reachable after the awaits even if the
    // page is destroyed meanwhile.
    const AppContext ctx = context();
    QPointer<ParentalCodeModel> self(this);
    log(u"PARENTAL_CODE_PAGE_LOGIN_BTN_ON_TAP"_s);
    log(u"Button_backend_call"_s);
    const std::optional<QString> school = schoolValue();
    // The inputs are read before the await, so edits made while the request runs do not change it.
    const QString email = m_email;
    const QString code = m_pinCode.text();
    const ApiCallResponse answer = co_await ParentLoginCall::call(ctx.backend, school, email, code);
    // The answer is stored even when the page closed meanwhile; only going on needs the page.
    if (self)
        m_parentLoginResponse = answer;
    const std::optional<QString> token = signInToken(readField(answer.decodedBody, "$.token"));
    // A success without a token cannot be used: it counts as a refused sign-in.
    if (!answer.succeeded() || !token) {
        if (!self)
            co_return;
        log(u"Button_show_snack_bar"_s);
        const std::optional<Json> message = readField(answer.decodedBody, "$.message");
        // The backend's own message is shown when the answer has one; otherwise the fixed fallback
        // text is shown.
        ctx.snackBars->show({message ? jsonTextForm(*message) : u"Anmeldung fehlgeschlagen"_s,
                             noticeColor(NoticeKind::ParentalSignInRejected)});
        rebuild();
        co_return;
    }
    ctx.analytics->logFirebaseEvent(u"Button_update_app_state"_s);
    ctx.appState->startSignInEpoch();
    ctx.appState->setIsParentalMode(true);
    ctx.appState->setAccess(*token);
    // A student's refresh token left on the device must not renew access in parental mode.
    ctx.appState->setRefresh(u"refresh"_s);
    ctx.appState->setIsNotFirstStart(true);
    ctx.appState->setPreviousParentUser(email);
    // The app state is already signed in here; only the steps that need the page stop when it has
    // closed.
    if (!self)
        co_return;
    rebuild();
    // The guard lives until the function ends, so it spans both the mirror step and the
    // navigation.
    const PageNavigatedSignIn navigatesItself(ctx.notifier);
    ctx.analytics->logFirebaseEvent(u"Button_action_block"_s);
    // The mirror uses the code as secret under the parent role; a cloud error ends only the
    // mirror, and the navigation below still follows.
    co_await mirrorSignIn(ctx, email, code,
                          {u"CreateFirebaseAccount_action_block"_s, u"CreateFirebaseAccount_auth"_s},
                          MirrorRole::Parent);
    if (!self)
        co_return;
    log(u"Button_navigate_to"_s);
    ctx.router->pushNamed(u"FullfetchPage"_s, {{u"isParentalLogin"_s, u"true"_s}});
    rebuild();
}

void ParentalCodeModel::openStudentSignIn() {
    log(u"PARENTAL_CODE_INTRANET_LOGIN_BTN_ON_TAP"_s);
    log(u"Button_navigate_to"_s);
    context().router->pushNamed(u"Login"_s);
}
