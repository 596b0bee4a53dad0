/*
 * Runs the home page's start-up work once, after the first frame: an update check that may show a
 * blocking dialog, then the first timetable load with the tour and an occasional rating prompt,
 * then the two periodic timers. Every coroutine holds a QPointer to the page and stops touching
 * members once the page is gone after an await.
 */
#include "home_page/home_page_model.h"

#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "home_page/startup_decisions.h"
#include "vantor/random_integer.h"

#include <QTimer>

using namespace Qt::StringLiterals;

void HomePageModel::pageStarted() {
    // Later calls are ignored, so the start-up tasks and timers start only once per page.
    if (m_started)
        return;
    m_started = true;
    log(u"HOME_PAGE_PAGE_HomePage_ON_INIT_STATE"_s);
    // Each task starts on its own turn of the event loop, in this order.
    QTimer::singleShot(0, this, [this] { launch(runUpdateCheck()); });
    QTimer::singleShot(0, this, [this] { launch(firstLoadTourAndRating()); });
    QTimer::singleShot(0, this, [this] { startForegroundPoll(); });
    QTimer::singleShot(0, this, [this] { startCurrentLessonTimer(); });
}

QCoro::Task<ApiCallResponse> HomePageModel::runUpdateCheck() {
    const QPointer<HomePageModel> self(this);
    log(u"HomePage_backend_call"_s);
    // The page may be destroyed while this call is awaited; self is checked before any member is
    // used.
    const ApiCallResponse response = co_await UpdateCheckCall::call(context().backend);
    if (!self || !response.succeeded())
        co_return response;
    const QString view = updateDialogView(response.decodedBody);
    // No dialog when the answer names no view or no dialog hook is wired; the response is still
    // returned.
    if (view.isEmpty() || !m_hooks.showDialog)
        co_return response;
    log(u"HomePage_alert_dialog"_s);
    // false: the update dialog cannot be dismissed by tapping outside it.
    QCoro::Task<> dialog = m_hooks.showDialog(view, false, nullptr);
    co_await std::move(dialog);
    co_return response;
}

QCoro::Task<std::optional<bool>> HomePageModel::firstLoadTourAndRating() {
    const QPointer<HomePageModel> self(this);
    VTAppState &state = *context().appState;
    std::optional<bool> firstLoad;
    // Not yet loaded: show the first-loading state, load, and move the tabs only after a
    // successful load. Already loaded with both counters passed in the route: adopt them without
    // loading, and firstLoad stays empty.
    if (!m_isLoaded) {
        log(u"HomePage_update_app_state"_s);
        state.setIsForegroundAgain(false);
        log(u"HomePage_update_page_state"_s);
        m_isFirstLoading = true;
        emit viewChanged();
        log(u"HomePage_action_block"_s);
        const bool loaded = co_await fetchSaveTimetable();
        firstLoad = loaded;
        if (!self)
            co_return firstLoad;
        log(u"HomePage_update_page_state"_s);
        m_isFirstLoading = false;
        emit viewChanged();
        if (loaded) {
            log(u"HomePage_tab_bar"_s);
            moveTabsToActiveDay();
        }
    } else if (m_forwardPassed && m_backwardPassed) {
        log(u"HomePage_update_page_state"_s);
        m_forwardCount = m_forwardPassed;
        m_backwardCount = m_backwardPassed;
        emit viewChanged();
    }

    // The tour starts only on the first start, whether or not the load succeeded.
    if (!state.isNotFirstStart())
        startWalkthrough();

    const int draw = randomInteger(*context().random);
    if (ratingPromptDue(draw, state.isReviewed(), state.isNotFirstStart()) && m_hooks.showDialog) {
        // The prompt is used up only by a dialog that really shows.
        const std::function<void()> markAsked = [self, context = PageModel::context()] {
            context.analytics->logFirebaseEvent(u"HomePage_update_app_state"_s);
            context.appState->setIsReviewed(true);
            if (self)
                emit self->viewChanged();
            context.analytics->logFirebaseEvent(u"HomePage_alert_dialog"_s);
        };
        // true: unlike the update dialog, the rating prompt can be dismissed by tapping outside
        // it.
        QCoro::Task<> dialog = m_hooks.showDialog(u"RatingComponentWidget"_s, true, markAsked);
        co_await std::move(dialog);
    }
    co_return firstLoad;
}
