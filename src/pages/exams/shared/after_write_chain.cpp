/*
 * Decides what follows an exam write: a notice and possibly a semester reload and navigation.
 * Every step reports to analytics through the chain's context, while notices and navigation are
 * skipped once the writing page is gone. A late answer therefore still reloads without acting on a
 * closed page.
 */
#include "after_write_chain.h"

#include "actions/shared_actions.h"
#include "backend/notices/notice_kind.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

using namespace Qt::StringLiterals;

namespace {

// Four seconds for every notice except the success that follows a token renewal.
constexpr int noticeMs = 4000;
// After a renewal the reload has already kept the student waiting.
constexpr int noticeAfterRenewalMs = 1400;

void log(const AfterWrite &chain, const QString &event) {
    chain.context.analytics->logFirebaseEvent(event);
}

void notify(const AfterWrite &chain, const QString &text, NoticeKind kind, int durationMs) {
    if (!chain.page)
        return;
    log(chain, u"Button_show_snack_bar"_s);
    chain.context.snackBars->show(
        {.text = text, .backgroundColor = noticeColor(kind), .durationMs = durationMs});
}

void navigate(const AfterWrite &chain, const QString &routeName, bool push) {
    if (!chain.page)
        return;
    log(chain, u"Button_navigate_to"_s);
    // Runs before the router call, so a dialog can close itself before the new page arrives.
    if (chain.beforeNavigate)
        chain.beforeNavigate();
    if (push)
        chain.context.router->pushNamed(routeName);
    else
        chain.context.router->goNamed(routeName);
}

} // namespace

QCoro::Task<> runAfterWriteChain(AfterWrite chain, ApiCallResponse response) {
    if (!response.succeeded()) {
        notify(chain, u"Fehlgeschlagen"_s, NoticeKind::Alert, noticeMs);
        co_return;
    }
    // A missing flag counts as false: the grades tab is pushed or replaces the stack, as
    // pushGrades says.
    if (!chain.isSemester.value_or(false)) {
        navigate(chain, u"Grades"_s, chain.pushGrades);
        co_return;
    }
    log(chain, u"Button_action_block"_s);
    bool reloaded = co_await fetchSemester(chain.context);
    int durationMs = noticeMs;
    if (!reloaded) {
        log(chain, u"Button_action_block"_s);
        // Only one renewal is tried; if the reload after it still fails, the failure notice
        // follows.
        if (co_await refreshToken(chain.context)) {
            log(chain, u"Button_action_block"_s);
            reloaded = co_await fetchSemester(chain.context);
            // Set only after a renewal, and used only when that second reload succeeded.
            durationMs = noticeAfterRenewalMs;
        }
    }
    // The write itself was accepted: the page leaves either way, so that it cannot be sent twice.
    if (reloaded)
        notify(chain, u"Semester aktualisiert!"_s, NoticeKind::Success, durationMs);
    else
        notify(chain, u"Fehlgeschlagen"_s, NoticeKind::Failure, noticeMs);
    // goNamed rather than pushNamed, so the semester list replaces the stack whether the reload
    // worked or not.
    navigate(chain, u"SemesterNew"_s, false);
}
