#include "log_out.h"

#include "app_state.h"
#include "auth/app_state_notifier.h"
#include "auth/cloud_accounts.h"
#include "backend/api_requests/api_calls.h"
#include "custom_code/actions/device_token.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

namespace {
// What a device keeps for the next person: who signed in last, where, and that the first start
// is over.
const QSet<QString> &keptFields() {
    static const QSet<QString> kept{u"previousUser"_s, u"previousParentUser"_s, u"previousSchool"_s,
                                    u"isNotFirstStart"_s, u"isForegroundAgain"_s};
    return kept;
}
} // namespace

QCoro::Task<> logOut(AppContext context, QString firstEvent, QPointer<QObject> page) {
    context.analytics->logFirebaseEvent(firstEvent);
    context.analytics->logFirebaseEvent(u"Button_custom_action"_s);
    const std::optional<QString> messagingToken = co_await getFCMToken();
    context.analytics->logFirebaseEvent(u"Button_backend_call"_s);
    // Taken now: the reset below replaces the tokens before the request has left.
    const QString access = context.appState->access();
    const QString refresh = context.appState->refresh();
    QCoro::connect(LogoutCall::call(context.backend, messagingToken, access, refresh), context.appState,
                   [](const ApiCallResponse &) {});
    context.analytics->logFirebaseEvent(u"Button_update_app_state"_s);
    context.appState->startSignInEpoch();
    context.appState->resetFieldsExcept(keptFields());
    context.analytics->logFirebaseEvent(u"Button_auth"_s);
    if (context.notifier)
        context.notifier->prepareAuthEvent();
    if (context.cloudAccounts)
        co_await context.cloudAccounts->signOut();
    if (!page)
        co_return;
    context.analytics->logFirebaseEvent(u"Button_navigate_to"_s);
    context.router->goNamed(u"Login"_s);
}
