#include "after_write_chain.h"

#include "actions/shared_actions.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

using namespace Qt::StringLiterals;

namespace {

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
    chain.context.snackBars->show({.text = text, .kind = kind, .durationMs = durationMs});
}

void navigate(const AfterWrite &chain, const QString &routeName, bool push) {
    if (!chain.page)
        return;
    log(chain, u"Button_navigate_to"_s);
    if (chain.beforeNavigate)
        chain.beforeNavigate();
    if (push)
        chain.context.router->pushNamed(routeName);
    else
        chain.context.router->goNamed(routeName);
}

} // namespace

QCoro::Task<AfterWriteResults> runAfterWriteChain(AfterWrite chain, ApiCallResponse response) {
    AfterWriteResults results;
    if (!response.succeeded()) {
        notify(chain, u"Fehlgeschlagen"_s, NoticeKind::Alert, noticeMs);
        co_return results;
    }
    if (!chain.isSemester.value_or(false)) {
        navigate(chain, u"Grades"_s, chain.pushGrades);
        co_return results;
    }
    log(chain, u"Button_action_block"_s);
    bool reloaded = co_await fetchSemester(chain.context);
    results.semesterReloaded = reloaded;
    int durationMs = noticeMs;
    if (!reloaded) {
        log(chain, u"Button_action_block"_s);
        const bool renewed = co_await refreshToken(chain.context);
        results.tokenRefreshed = renewed;
        if (renewed) {
            log(chain, u"Button_action_block"_s);
            reloaded = co_await fetchSemester(chain.context);
            results.semesterReloadedAgain = reloaded;
            durationMs = noticeAfterRenewalMs;
        }
    }
    if (!reloaded) {
        notify(chain, u"Fehlgeschlagen"_s, NoticeKind::Failure, noticeMs);
        co_return results;
    }
    notify(chain, u"Semester aktualisiert!"_s, NoticeKind::Success, durationMs);
    navigate(chain, u"SemesterNew"_s, false);
    co_return results;
}
