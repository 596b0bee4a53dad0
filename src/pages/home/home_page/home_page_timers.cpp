/*
 * Keeps the home page's timetable fresh with two periodic timers, one for returns to the
 * foreground and one for the current lesson. A foreground tick runs only after the app state has
 * flagged a return to the foreground. It re-marks the stored week, resets the page's week offsets
 * and fetches the timetable anew, then moves the tabs to the active day. The lesson tick re-marks
 * the stored week only when the week or its marks differ from what the page last saw. Both timers
 * are parented to the model and replaced, not stacked, when started again.
 */
#include "home_page/home_page_model.h"

#include "app_state.h"
#include "custom_code/functions/timetable_functions.h"
#include "vantor/instant_timer.h"

using namespace Qt::StringLiterals;

namespace {

// Marks the current lesson in the stored week and stores it again; nothing when none is stored.
void markStoredTimetable(const AppContext &context, bool notify) {
    // Returns early on a null response, so setCurrentLesson never sees an empty week.
    VTAppState &state = *context.appState;
    if (state.TimetableResponse().is_null())
        return;
    Json marked = state.TimetableResponse();
    setCurrentLesson(marked, context.now);
    // The marked copy replaces the stored week. With notify false, no listener hears of it here,
    // and the caller must tell the view itself.
    state.setTimetableResponse(std::move(marked));
    if (notify)
        state.update([] {});
}

} // namespace

void HomePageModel::setTimerIntervals(std::chrono::milliseconds foregroundPoll,
                                      std::chrono::milliseconds currentLesson) {
    m_foregroundInterval = foregroundPoll;
    m_currentLessonInterval = currentLesson;
}

void HomePageModel::updateCurrentLesson() {
    // A change found here is stored with notify set, so the store's listeners learn of the new
    // marks through update.
    log(u"updateCurrentLesson_update_app_state"_s);
    // A week stored without telling the page, or whose marks change, is marked and stored again;
    // one whose marks stay as they are is left alone.
    if (context().appState->TimetableResponse() != m_markedWeek ||
        markingChanges(m_markedLessons, context().now()))
        markStoredTimetable(context(), true);
}

void HomePageModel::startForegroundPoll() {
    log(u"HomePage_start_periodic_action"_s);
    // Deleting the running timer first means a second call leaves only one poll running. The
    // parent argument ties the new timer's lifetime to the model.
    delete m_foregroundTimer;
    m_foregroundTimer = InstantTimer::periodic(
        m_foregroundInterval, [this](InstantTimer &) { launch(foregroundTick()); }, this);
}

void HomePageModel::startCurrentLessonTimer() {
    log(u"HomePage_start_periodic_action"_s);
    // Deleting the running timer first means a second call leaves only one lesson timer running.
    delete m_currentLessonTimer;
    m_currentLessonTimer = InstantTimer::periodic(
        m_currentLessonInterval, [this](InstantTimer &) { currentLessonTick(); }, this);
}

QCoro::Task<std::optional<bool>> HomePageModel::foregroundTick() {
    VTAppState &state = *context().appState;
    if (!state.isForegroundAgain())
        co_return std::nullopt;
    const QPointer<HomePageModel> self(this);
    log(u"HomePage_update_app_state"_s);
    // The flag is cleared before the fetch is awaited. A tick that fires while the fetch is
    // pending finds it false and returns none instead of starting a second fetch.
    state.setIsForegroundAgain(false);
    // Marking without notify avoids a store-wide update here, because the page emits viewChanged
    // itself below.
    markStoredTimetable(context(), false);
    followStore();
    log(u"HomePage_update_page_state"_s);
    // Both offsets go back to 0, so the page shows the current week again after a return to the
    // foreground.
    m_forwardCount = 0;
    m_backwardCount = 0;
    emit viewChanged();
    log(u"HomePage_action_block"_s);
    const bool loaded = co_await fetchSaveTimetable();
    // The model may have been destroyed while the fetch was pending. The QPointer turns null in
    // that case, and the tab move is skipped.
    if (self && loaded) {
        log(u"HomePage_tab_bar"_s);
        moveTabsToActiveDay();
    }
    // None means no foreground return was pending. Otherwise the value says whether the timetable
    // was fetched and saved.
    co_return loaded;
}

void HomePageModel::currentLessonTick() {
    log(u"HomePage_action_block"_s);
    // The store tells the lists of a change.
    updateCurrentLesson();
}

bool HomePageModel::timersRunning() const {
    // True while at least one of the two timers exists and is active.
    return (m_foregroundTimer && m_foregroundTimer->isActive()) ||
           (m_currentLessonTimer && m_currentLessonTimer->isActive());
}

void HomePageModel::stopTimers() {
    delete m_foregroundTimer;
    delete m_currentLessonTimer;
}
