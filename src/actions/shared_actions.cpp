/*
 * Coroutine actions over an AppContext: access-token renewal, device-token upload, semester reload
 * and e-mail lookup. Each logs analytics events and reports to the user through snack-bar notices.
 * Token renewal goes through refreshTokenOnce, and only a successful one triggers the device-token
 * upload; the semester reload is split into a request step and a store step run by loadOnce.
 */
#include "actions/shared_actions.h"

#include "app_state.h"
#include "backend/analytics/analytics_logger.h"
#include "backend/api_requests/api_calls.h"
#include "backend/notices/notice_kind.h"
#include "custom_code/actions/device_token.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

using namespace Qt::StringLiterals;

namespace {

// An empty value stays empty; otherwise its text form from jsonTextForm.
std::optional<QString> textOf(const std::optional<Json> &value) {
    if (!value)
        return std::nullopt;
    return jsonTextForm(*value);
}

} // namespace

QCoro::Task<bool> refreshToken(AppContext context) {
    context.analytics->logFirebaseEvent(u"RefreshToken_action_block"_s);
    const bool renewed = co_await refreshTokenOnce(context);
    if (renewed) {
        context.analytics->logFirebaseEvent(u"RefreshToken_action_block"_s);
        // The upload runs on its own with an empty completion callback tied to appState, so this
        // coroutine returns without awaiting it.
        QCoro::connect(sendFCMToken(context), context.appState, [] {});
    }
    co_return renewed;
}

QCoro::Task<bool> refreshTokenOnce(AppContext context) {
    context.analytics->logFirebaseEvent(u"RefreshTokenOnce_show_snack_bar"_s);
    // Shown before the parental check, so a parental session sees the reloading notice and still
    // gets false.
    context.snackBars->show({.text = u"Neu Laden..."_s,
                             .backgroundColor = noticeColor(NoticeKind::Reloading),
                             .durationMs = 2000,
                             .textColor = Qt::white});
    if (context.appState->isParentalMode())
        co_return false;
    context.analytics->logFirebaseEvent(u"RefreshTokenOnce_backend_call"_s);
    const ApiCallResponse response =
        co_await RefreshTokenCall::call(context.backend, context.appState->refresh());
    if (!response.succeeded()) {
        // A 401 means the refresh token was refused: the user is sent to sign in again. Other
        // failures return false without a notice.
        if (response.statusCode == 401) {
            context.analytics->logFirebaseEvent(u"RefreshTokenOnce_navigate_to"_s);
            context.router->goNamed(u"Login"_s);
            context.analytics->logFirebaseEvent(u"RefreshTokenOnce_show_snack_bar"_s);
            context.snackBars->show({.text = u"Du musst dich noch einmal Einloggen"_s,
                                     .backgroundColor = noticeColor(NoticeKind::Warning)});
        }
        co_return false;
    }
    // An answer without a token keeps the stored one, which may still be good.
    const std::optional<QString> access = textOf(RefreshTokenCall::access(response.decodedBody));
    // The stored access token is left unchanged.
    if (!access)
        co_return false;
    context.analytics->logFirebaseEvent(u"RefreshTokenOnce_update_app_state"_s);
    context.appState->setAccess(*access);
    co_return true;
}

QCoro::Task<> sendFCMToken(AppContext context) {
    context.analytics->logFirebaseEvent(u"sendFCMToken_custom_action"_s);
    const std::optional<QString> token = co_await getFCMToken();
    context.analytics->logFirebaseEvent(u"sendFCMToken_backend_call"_s);
    const ApiCallResponse response =
        co_await SendFCMTokenCall::call(context.backend, context.appState->access(), token);
    context.analytics->logFirebaseEvent(u"sendFCMToken_show_snack_bar"_s);
    if (response.succeeded())
        context.snackBars->show(
            {.text = u"FCM Token Sent Sucessfully"_s, .backgroundColor = noticeColor(NoticeKind::Success)});
    else
        context.snackBars->show({.text = u"There was an Error sending the FCM Token"_s,
                                 .backgroundColor = noticeColor(NoticeKind::Failure)});
}

QCoro::Task<bool> fetchSemester(AppContext context) {
    // Any outcome other than Stored counts as failure.
    const LoadOutcome outcome = co_await loadOnce(semesterLoad(context));
    co_return outcome == LoadOutcome::Stored;
}

SharedLoad semesterLoad(AppContext context) {
    SharedLoad load;
    // Captures the context by value, so the steps remain usable after semesterLoad returns.
    load.request = [context] {
        context.analytics->logFirebaseEvent(u"fetchSemester_backend_call"_s);
        return GetSemesterCall::call(context.backend, context.appState->access());
    };
    // An answer without a readable list is no reload: storing none would empty the list shown.
    load.store = [context](const ApiCallResponse &response) {
        const std::optional<Json> semesters = GetSemesterCall::semester(response.decodedBody);
        // A missing field or a non-array leaves the state untouched and reports no reload.
        if (!semesters || !semesters->is_array())
            return false;
        context.analytics->logFirebaseEvent(u"fetchSemester_update_app_state"_s);
        // setSemester runs inside update(), as one change to the store.
        context.appState->update([&] { context.appState->setSemester(*semesters); });
        return true;
    };
    return load;
}

QCoro::Task<QString> verifyEmail(AppContext context, QString text) {
    context.analytics->logFirebaseEvent(u"verifyEmail_backend_call"_s);
    const ApiCallResponse response = co_await VerifyEmailCall::call(context.backend, text);
    // On a failed call the text comes back as typed.
    if (!response.succeeded())
        co_return text;
    // Reads the email field; when it is absent, verifying "abc" returns "abc".
    co_return textOf(readField(response.decodedBody, "$.email")).value_or(text);
}
