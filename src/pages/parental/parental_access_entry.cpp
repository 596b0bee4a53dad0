/*
 * Reads the parent account through a SharedLoad whose hooks store the answer, announce it,
 * navigate, or note a 404. The outcome of loadOnce and whether the page still exists then decide
 * which ParentAccountLoad is returned. openParentalAccess skips the request when a record is
 * already stored.
 */
#include "parental_access_entry.h"

#include "actions/shared_load.h"
#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "backend/notices/notice_kind.h"
#include "vantor/nav/transition_info.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int noticeMs = 1700;

// If no snack-bar service is present, nothing is shown.
void showNotice(const AppContext &context, const QString &text, NoticeKind kind) {
    if (context.snackBars)
        context.snackBars->show({text, noticeColor(kind), noticeMs});
}

} // namespace

QCoro::Task<ParentAccountLoad> reloadParentAccount(AppContext context, QPointer<PageModel> page,
                                                   QString eventPrefix) {
    const AnalyticsLogger &analytics = *context.analytics;
    // Event names are built as prefix, underscore, step, for example
    // "ParentalControl_backend_call".
    const auto log = [&analytics, &eventPrefix](const char *step) {
        analytics.logFirebaseEvent(eventPrefix + u'_' + QString::fromLatin1(step));
    };
    VTAppState &state = *context.appState;
    // Only the denied hook sets this, so any other failure leads to the failure notice instead of
    // the edit page.
    bool toCreate = false;

    SharedLoad load;
    // This is null when the caller's page has already closed.
    load.page = page.data();
    load.request = [context] {
        return GetParentAccountCall::call(context.backend, context.appState->access());
    };
    // Only a record is stored: an answer that is none (a captive portal's page) would wipe it.
    load.store = [&](const ApiCallResponse &response) {
        if (!response.decodedBody || !response.decodedBody->is_object())
            return false;
        log("update_app_state");
        state.setParentAccountData(*response.decodedBody);
        // Tells the page to read its record again.
        if (page)
            emit page->changed();
        return true;
    };
    load.stored = [&] {
        // Nothing is announced or opened for a page that has closed, but the record is already
        // stored.
        if (!page)
            return;
        log("show_snack_bar");
        showNotice(context, u"Elternzugriffsdaten aktualisiert!"_s, NoticeKind::Success);
        log("navigate_to");
        // In place of the access page that asked: it shows the record it loaded, one back away.
        context.router->pushNamedInPlaceOf(
            {u"ParentalControl"_s}, u"ParentalControl"_s, {{u"isLoaded"_s, u"true"_s}},
            {{transitionInfoKey(), TransitionInfo{.hasTransition = true, .duration = 0ms}}});
    };
    load.deniedStatus = 404;
    // A 404 means "create one" only when nothing is stored yet. With a stored record it counts as
    // a plain failure.
    load.denied = [&] { toCreate = state.ParentAccountData().is_null(); };

    log("backend_call");
    const LoadOutcome outcome = co_await loadOnce(load);
    if (outcome == LoadOutcome::Stored)
        co_return page ? ParentAccountLoad::Opened : ParentAccountLoad::Failed;
    if (!page)
        co_return ParentAccountLoad::Failed;
    log("show_snack_bar");
    if (toCreate) {
        showNotice(context, u"Erstelle Bitte einen Elternzugriff"_s, NoticeKind::CreateHint);
        log("navigate_to");
        context.router->goNamed(u"ParentalControlEdit"_s);
        co_return ParentAccountLoad::ToCreate;
    }
    showNotice(context, u"Aktualisierung Fehlgeschlagen"_s, NoticeKind::Failure);
    co_return ParentAccountLoad::Failed;
}

QCoro::Task<ParentAccountLoad> openParentalAccess(AppContext context, QPointer<PageModel> page) {
    context.analytics->logFirebaseEvent(u"SETTINGS2_PAGE_contentView_1_ON_TAP"_s);
    // A stored record opens the page without waiting for the backend.
    if (!context.appState->ParentAccountData().is_null()) {
        context.analytics->logFirebaseEvent(u"contentView_1_navigate_to"_s);
        context.router->pushNamed(u"ParentalControl"_s);
        co_return ParentAccountLoad::Opened;
    }
    const ParentAccountLoad outcome = co_await reloadParentAccount(context, page, u"contentView_1"_s);
    co_return outcome;
}
