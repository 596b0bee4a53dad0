/*
 * Model of the home page. It keeps five day lists and a landscape table in step with the stored
 * timetable, loads weeks from the backend, and runs the start-up tasks and two periodic timers.
 * contextSet installs the hooks that later actions use (dialogs, date sheet, tour, token renewal).
 * It then connects the store so that followStore rebuilds the lists on each timetable or session
 * change. Loads build a SharedLoad from the counters, the picked date and the flags; after each
 * stored load the tabs move to the store's active day. pageStarted acts only once, and the
 * destructor calls dispose to end the tour and the timers.
 */
#include "home_page/home_page_model.h"
#include "backend/notices/notice_kind.h"

#include "actions/shared_actions.h"
#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "custom_code/functions/timetable_functions.h"
#include "home_page/home_page_rows.h"
#include "home_page/startup_decisions.h"
#include "home_page/timetable_answer.h"
#include "pages/cafeteria/cafeteria_component/lunch_menu_dialog.h"
#include "pages/home/lesson_record.h"
#include "pages/pages.h"
#include "shell/app_services.h"
#include "timetable_portrait_lesson/lesson_tap.h"
#include "vantor/guarded_task.h"
#include "vantor/instant_timer.h"
#include "vantor/nav/page_arguments.h"
#include "vantor/random_integer.h"
#include "vantor/snack_bar_service.h"
#include "vantor/vantor_util.h"
#include "walkthroughs/lesson_walkthrough.h"

#include <QDebug>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// One event name for each day tab, index 0 to 4; pullToRefreshAction checks the range before
// indexing.
const std::array<const char16_t *, 5> pullEvents{
    u"HOME_ListView_nk7q2n2y_ON_PULL_TO_REFRES", u"HOME_ListView_99qsf1k1_ON_PULL_TO_REFRES",
    u"HOME_ListView_f6wjb625_ON_PULL_TO_REFRES", u"HOME_ListView_oqytgcqt_ON_PULL_TO_REFRES",
    u"HOME_ListView_bc1a2m7n_ON_PULL_TO_REFRES"};

// Marks the current lesson in the stored week and stores it again; nothing when none is stored.
void markStoredTimetable(const AppContext &context, bool notify) {
    VTAppState &state = *context.appState;
    if (state.TimetableResponse().is_null())
        return;
    // A copy is marked and written back, so the change reaches the store through
    // setTimetableResponse.
    Json marked = state.TimetableResponse();
    setCurrentLesson(marked, context.now);
    state.setTimetableResponse(std::move(marked));
    // With notify set, the store gets one update with an empty change so its listeners hear of the
    // new mark; the foreground tick passes false and calls followStore itself.
    if (notify)
        state.update([] {});
}

// Asks for the week of the given day, else the week of the counters.
QCoro::Task<ApiCallResponse> requestWeek(AppContext context, std::optional<QDateTime> date,
                                         OptionalNumber forward, OptionalNumber backward) {
    context.analytics->logFirebaseEvent(date ? u"fetchTimetableNoRefreshTimestamp_backend"_s
                                             : u"fetchSaveTimetablenoRefresh_backend_call"_s);
    const VTAppState &state = *context.appState;
    // In parental mode the token is sent under the "Custom" scheme, otherwise under "Bearer".
    const QString scheme = state.isParentalMode() ? u"Custom"_s : u"Bearer"_s;
    const QString access = state.access();
    // Milliseconds times 1000 gives microseconds; for example, 2000 ms after the epoch is sent as
    // 2000000.
    const OptionalNumber timestamp = date ? OptionalNumber(date->toMSecsSinceEpoch() * 1000) : std::nullopt;
    const ApiCallResponse response =
        co_await GetTimetableCall::call(context.backend, access, scheme, forward, backward, timestamp);
    co_return response;
}

// Marks the current lesson in an answer's week before it is stored.
void markAnswer(const AppContext &context, TimetableAnswer &answer) {
    if (!answer.week.timetable.is_null())
        setCurrentLesson(answer.week.timetable, context.now);
}

std::optional<qint64> wholeNumber(const Json &parameters, const char *key) {
    // Only whole JSON numbers count: a missing key, a non-object or a value such as 2.5 or "3"
    // gives nullopt.
    const auto it = parameters.is_object() ? parameters.find(key) : parameters.end();
    if (it == parameters.end() || !it->is_number_integer())
        return std::nullopt;
    return it->get<qint64>();
}

template <typename T> void launch(QCoro::Task<T> task) {
    // The label passed to runGuarded names the task.
    runGuarded(std::move(task), "Home page action");
}

// An action whose outcome only tests read, as a view awaits it.
template <typename T> QCoro::Task<> outcomeUnused(QCoro::Task<T> task) {
    // Drops the result, so PendingAction receives a plain Task<>.
    co_await std::move(task);
}

} // namespace

// The tab controller has five tabs and starts on the first; the day lists and the table controller
// belong to the page.
HomePageModel::HomePageModel(QObject *parent)
    : PageModel(u"HomePageWidget"_s, u"HomePage"_s, parent)
    , m_dayTabController(new VantorTabController(5, 0, this))
    , m_landscapeTableController(new VantorDataTableController(this)) {
    // One list per day tab, made once and kept for the page's lifetime.
    for (DaySlotsModel *&day : m_dayModels)
        day = new DaySlotsModel(this);
    // A tab switch goes out as viewChanged, so values that depend on the tab, such as dateLabel,
    // are read again.
    connect(m_dayTabController, &VantorTabController::indexChanged, this, &HomePageModel::viewChanged);
    connect(this, &PageModel::pageArgumentsChanged, this, &HomePageModel::routeValuesChanged);
}

HomePageModel::~HomePageModel() {
    // Stops the tour and the timers before the members are destroyed.
    dispose();
}

void HomePageModel::contextSet() {
    installDefaultHooks();
    // The tab bar starts on the store's active day, passed through dayTabIndex.
    m_dayTabController->setIndex(dayTabIndex(context().appState->timetableInitialTabIndex()));
    // The no-permission model is created only once; a later contextSet keeps the existing one.
    if (!m_noPermissionComponentTimetableModel) {
        m_noPermissionComponentTimetableModel =
            createNoPermissionComponentTimetableModel(context().router, context().analytics, this);
        emit servicesChanged();
    }
    // UniqueConnection keeps repeated contextSet calls from connecting twice; a session change
    // rebuilds the lists just as a timetable change does.
    connect(context().appState, &VTAppState::timetableChanged, this, &HomePageModel::followStore,
            Qt::UniqueConnection);
    connect(context().appState, &VTAppState::sessionChanged, this, &HomePageModel::followStore,
            Qt::UniqueConnection);
    logScreenView();
    // Fills the lists from whatever week is already stored, before any load.
    followStore();
}

// Also the open page shown again (the "Home" tab) with new values.
void HomePageModel::routeValuesChanged() {
    // Without arguments the earlier parameters stay.
    if (pageArguments())
        setRouteParameters(pageArguments()->json());
}

void HomePageModel::setRouteParameters(const Json &parameters) {
    const auto loaded = parameters.is_object() ? parameters.find("isLoaded") : parameters.end();
    // Only a JSON true counts; a missing key, 1 or "true" all give false.
    m_isLoaded = loaded != parameters.end() && loaded->is_boolean() && loaded->get<bool>();
    // rows defaults to 11 and is clamped to 0..100000: -5 gives 0, 250000 gives 100000, and 2.5 or
    // a missing key gives 11.
    m_rows = int(std::clamp<qint64>(wholeNumber(parameters, "rows").value_or(11), 0, 100000));
    // These are used only by firstLoadTourAndRating, and only when both are present.
    m_forwardPassed = wholeNumber(parameters, "forwardPassed");
    m_backwardPassed = wholeNumber(parameters, "backwardPassed");
    // Only rebuilds the lists from the store; nothing is loaded here.
    followStore();
}

void HomePageModel::setTimerIntervals(std::chrono::milliseconds foregroundPoll,
                                      std::chrono::milliseconds currentLesson) {
    // The intervals are read when a timer is started, so they must be set before pageStarted's
    // timers run; a running timer keeps its interval.
    m_foregroundInterval = foregroundPoll;
    m_currentLessonInterval = currentLesson;
}

void HomePageModel::installDefaultHooks() {
    VTRouter *router = context().router;
    // Without a router no hook is set; the methods that use a hook test it first, as
    // dateControlAction and runUpdateCheck do.
    if (!router)
        return;
    // The context is copied into the hook, so renewal does not go through the page.
    m_hooks.refreshToken = [context = PageModel::context()]() { return ::refreshToken(context); };
    m_hooks.showDialog = [router](const QString &view, bool barrierDismissible,
                                  std::function<void()> beforeShow) -> QCoro::Task<> {
        // Views that other parts of the application have not delivered yet are skipped.
        if (!hasPageView(view)) {
            qDebug() << "No view for the dialog" << view;
            co_return;
        }
        // beforeShow runs only once the view is known, just before the dialog opens.
        if (beforeShow)
            beforeShow();
        co_await router->showDialog(pageView(view), {}, barrierDismissible);
    };
    m_hooks.showLunchMenu = [router](const Json &menu) { showLunchMenuDialog(router, menu); };
    m_hooks.showLessonDialog = [router](const QVariantMap &look, QPointF centre) {
        // The lesson dialog receives the card's look and the tap centre, and a tap outside it
        // closes the dialog.
        router->showDialog(pageView(u"TimetableInfoComponentWidget"_s),
                           {{u"look"_s, look}, {u"centreX"_s, centre.x()}, {u"centreY"_s, centre.y()}}, true);
    };
    m_hooks.pickDate = [router]() -> QCoro::Task<std::optional<QDateTime>> {
        const QVariant picked = co_await router->showBottomSheet(pageView(u"TimetableDateSelectWidget"_s));
        // Anything other than a valid QDateTime counts as no pick.
        if (picked.metaType() != QMetaType::fromType<QDateTime>() || !picked.toDateTime().isValid())
            co_return std::nullopt;
        co_return picked.toDateTime();
    };
    m_hooks.showWalkthrough = [this](std::function<void()> onSkip, std::function<void()> onFinish) {
        // Each show creates a new controller and replaces the pointer to any earlier one.
        m_walkthroughController = createLessonWalkthrough(this, onSkip, onFinish);
        // The view lays the overlay over the window before the tour looks for its first target.
        emit viewChanged();
        m_walkthroughController->show();
    };
    m_hooks.endWalkthrough = [this] {
        // Dismisses only when a controller exists.
        if (m_walkthroughController)
            m_walkthroughController->dismiss();
    };
}

// --- Loads ---------------------------------------------------------------------------------------

SharedLoad HomePageModel::timetableLoad(std::optional<QDateTime> date) {
    const QPointer<HomePageModel> self(this);
    const AppContext context = PageModel::context();
    const bool byDate = date.has_value();
    SharedLoad load;
    load.page = this;
    // The load carries the page's current serial as it stood when the load was built.
    load.serial = m_loadSerial;
    load.renew = m_hooks.refreshToken;
    const std::optional<qint64> forward = m_forwardCount;
    const std::optional<qint64> backward = m_backwardCount;
    // The counters and the date are copied at build time, so a repeat asks for the same week even
    // if the counters change meanwhile.
    load.request = [context, date, forward, backward]() {
        return requestWeek(context, date, forward, backward);
    };
    // A 404 answer takes the denied path: the page drops m_hasTimetable, and nothing is stored.
    load.deniedStatus = 404;
    load.denied = [self, context, byDate] {
        context.analytics->logFirebaseEvent(byDate ? u"fetchTimetableNoRefreshTimestamp_update_"_s
                                                   : u"fetchSaveTimetablenoRefresh_update_page_"_s);
        if (self) {
            self->m_hasTimetable = false;
            emit self->viewChanged();
        }
    };
    // Returns false for an answer without the expected fields, which leaves the stored week
    // untouched.
    load.store = [self, context, byDate](const ApiCallResponse &response) {
        std::optional<TimetableAnswer> answer = readTimetableAnswer(response.decodedBody);
        if (!answer) {
            qDebug() << "Timetable answer without the expected fields; the stored week stays";
            return false;
        }
        VTAppState &state = *context.appState;
        // Only week loads check whether the active day moved; a moved day clears m_activeDayInSync
        // until fetchSaveTimetable sets it again.
        if (!byDate && state.timetableInitialTabIndex() != answer->week.activeIndex) {
            context.analytics->logFirebaseEvent(u"fetchSaveTimetablenoRefresh_update_page_"_s);
            if (self)
                self->m_activeDayInSync = false;
        }
        context.analytics->logFirebaseEvent(byDate ? u"fetchTimetableNoRefreshTimestamp_update_"_s
                                                   : u"fetchSaveTimetablenoRefresh_update_app_s"_s);
        if (!byDate) {
            // Marked before it is stored, so the store tells its listeners once.
            context.analytics->logFirebaseEvent(u"fetchSaveTimetablenoRefresh_action_block"_s);
            context.analytics->logFirebaseEvent(u"updateCurrentLesson_update_app_state"_s);
            markAnswer(context, *answer);
        }
        // Stored after marking, so the store is written once.
        storeTimetableAnswer(state, std::move(*answer));
        return true;
    };
    load.stored = [context, byDate] {
        context.analytics->logFirebaseEvent(byDate ? u"fetchTimetableNoRefreshTimestamp_show_sn"_s
                                                   : u"fetchSaveTimetablenoRefresh_show_snack_b"_s);
        if (context.snackBars)
            context.snackBars->show({u"Stundenplan aktualisiert!"_s, noticeColor(NoticeKind::Success), 1550});
    };
    load.step = [context] { context.analytics->logFirebaseEvent(u"fetchSaveTimetable_action_block"_s); };
    // A failed load shows a failure notice, shown longer than the success notice (4000 against
    // 1550).
    load.failed = [context] {
        context.analytics->logFirebaseEvent(u"fetchSaveTimetable_show_snack_bar"_s);
        if (context.snackBars)
            context.snackBars->show({u"Fehlgeschlagen!"_s, noticeColor(NoticeKind::Failure), 4000});
    };
    return load;
}

QCoro::Task<bool> HomePageModel::fetchSaveTimetablenoRefresh() {
    SharedLoad load = timetableLoad(std::nullopt);
    const LoadOutcome outcome = co_await loadOnce(std::move(load));
    co_return loadEnded(outcome);
}

QCoro::Task<bool> HomePageModel::fetchTimetableNoRefreshTimestamp() {
    // value_or always passes a value, so this fetch always loads by date, with a default QDateTime
    // when no date was picked.
    SharedLoad load = timetableLoad(m_pickedDate.value_or(QDateTime()));
    const LoadOutcome outcome = co_await loadOnce(std::move(load));
    co_return loadEnded(outcome);
}

QCoro::Task<bool> HomePageModel::fetchSaveTimetable() {
    const QPointer<HomePageModel> self(this);
    const AppContext context = PageModel::context();
    // The repeat asks for the same week or date as the first attempt.
    SharedLoad load = timetableLoad(m_fetchByDate ? m_pickedDate : std::nullopt);
    // This is the only fetch that goes through renewal.
    const LoadOutcome outcome = co_await loadWithRenewal(std::move(load));
    if (!loadEnded(outcome))
        co_return false;
    // Sets the flag again after a stored load if the store callback cleared it.
    if (self && !self->m_activeDayInSync) {
        context.analytics->logFirebaseEvent(u"fetchSaveTimetable_update_page_state"_s);
        self->m_activeDayInSync = true;
    }
    co_return true;
}

void HomePageModel::updateCurrentLesson() {
    log(u"updateCurrentLesson_update_app_state"_s);
    // A week stored without telling the page, or whose marks change, is marked and stored again;
    // one whose marks stay as they are is left alone.
    if (context().appState->TimetableResponse() != m_markedWeek ||
        markingChanges(m_markedLessons, context().now()))
        markStoredTimetable(context(), true);
}

// --- Controls --------------------------------------------------------------------------------------

void HomePageModel::moveTabsToActiveDay() {
    setTabBarCurrentIndex(dayTabIndex(context().appState->timetableInitialTabIndex()));
}

QCoro::Task<bool> HomePageModel::stepAndLoad() {
    const QPointer<HomePageModel> self(this);
    emit viewChanged();
    log(u"IconButton_action_block"_s);
    const bool loaded = co_await fetchSaveTimetable();
    if (!self)
        co_return loaded;
    if (loaded) {
        log(u"IconButton_tab_bar"_s);
        moveTabsToActiveDay();
    }
    emit viewChanged();
    co_return loaded;
}

QCoro::Task<bool> HomePageModel::weekBackAction() {
    log(u"HOME_arrow_back_ios_new_rounded_ICN_ON_T"_s);
    log(u"IconButton_update_page_state"_s);
    // An unset counter starts from 0: the first tap sends 1 back and the next sends 2, while the
    // forward counter stays as it is.
    m_backwardCount = m_backwardCount.value_or(0) + 1;
    const bool loaded = co_await stepAndLoad();
    co_return loaded;
}

QCoro::Task<bool> HomePageModel::refreshAction() {
    log(u"HOME_refresh_rounded_ICN_ON_TAP"_s);
    log(u"IconButton_update_page_state"_s);
    // Both counters go to 0, so the request asks for zero steps in either direction.
    m_backwardCount = 0;
    m_forwardCount = 0;
    const bool loaded = co_await stepAndLoad();
    co_return loaded;
}

QCoro::Task<bool> HomePageModel::weekForwardAction() {
    log(u"HOME_arrow_forward_ios_rounded_ICN_ON_TA"_s);
    log(u"IconButton_update_page_state"_s);
    m_forwardCount = m_forwardCount.value_or(0) + 1;
    const bool loaded = co_await stepAndLoad();
    co_return loaded;
}

QCoro::Task<std::optional<bool>> HomePageModel::pullToRefreshAction(int day) {
    // A day outside 0..4, or a repeated pull on the day still loading, returns nullopt without a
    // load.
    if (day < 0 || day > 4 || m_refreshingDay == day)
        co_return std::nullopt;
    const QPointer<HomePageModel> self(this);
    log(QString::fromUtf16(pullEvents[size_t(day)]));
    log(u"ListView_update_page_state"_s);
    m_backwardCount = 0;
    m_forwardCount = 0;
    m_refreshingDay = day;
    emit viewChanged();
    log(u"ListView_action_block"_s);
    const bool loaded = co_await fetchSaveTimetable();
    if (!self)
        co_return loaded;
    if (loaded) {
        log(u"ListView_tab_bar"_s);
        moveTabsToActiveDay();
    }
    // The mark is left alone if a pull on another day replaced it while this load ran.
    if (m_refreshingDay == day)
        m_refreshingDay = -1;
    emit viewChanged();
    co_return loaded;
}

QCoro::Task<> HomePageModel::dateControlAction() {
    // Without the pickDate hook (no router when the hooks were installed) the button does nothing.
    if (!m_hooks.pickDate)
        co_return;
    const QPointer<HomePageModel> self(this);
    log(u"HOME_PAGE_PAGE_BUTTON_BTN_ON_TAP"_s);
    log(u"Button_bottom_sheet"_s);
    const std::optional<QDateTime> picked = co_await m_hooks.pickDate();
    if (!self)
        co_return;
    co_await dateSheetClosed(picked);
    if (self)
        emit viewChanged();
}

QCoro::Task<std::optional<bool>> HomePageModel::dateSheetClosed(std::optional<QDateTime> picked) {
    const QPointer<HomePageModel> self(this);
    m_pickedDate = picked;
    emit viewChanged();
    // No date picked: m_pickedDate is emptied and no load starts.
    if (!m_pickedDate)
        co_return std::nullopt;
    log(u"Button_update_page_state"_s);
    // Makes the shared fetch ask by date; cleared after the load unless the page has gone in the
    // meantime.
    m_fetchByDate = true;
    emit viewChanged();
    log(u"Button_action_block"_s);
    const bool loaded = co_await fetchSaveTimetable();
    if (!self)
        co_return loaded;
    if (loaded) {
        log(u"Button_tab_bar"_s);
        moveTabsToActiveDay();
    }
    log(u"Button_update_page_state"_s);
    m_fetchByDate = false;
    emit viewChanged();
    co_return loaded;
}

PendingAction *HomePageModel::weekBack() {
    // The view can await the action, but the bool outcome is dropped.
    return PendingAction::start(outcomeUnused(weekBackAction()));
}

PendingAction *HomePageModel::refresh() {
    return PendingAction::start(outcomeUnused(refreshAction()));
}

PendingAction *HomePageModel::weekForward() {
    return PendingAction::start(outcomeUnused(weekForwardAction()));
}

PendingAction *HomePageModel::openDateSheet() {
    return PendingAction::start(dateControlAction());
}

void HomePageModel::pullToRefresh(int day) {
    // Fire and forget; the outcome is dropped.
    launch(pullToRefreshAction(day));
}

void HomePageModel::openCafeteria() {
    log(u"HOME_restaurant_sharp_ICN_ON_TAP"_s);
    log(u"IconButton_navigate_to"_s);
    // Navigates only when a router is present.
    if (context().router)
        context().router->pushNamed(u"MensaMenu2"_s);
}

void HomePageModel::tapSlotLesson(int day, int slot, int which, qreal centreX, qreal centreY) {
    const Json &week = context().appState->TimetableResponse();
    const Json *lesson = portraitLesson(week, day, slot, which);
    if (!lesson)
        return;
    // Exactly two entries in the slot make the half-card event name; any other count uses the
    // full-card name.
    const bool dual = portraitLesson(week, day, slot, 1) && !portraitLesson(week, day, slot, 2);
    handleLessonTap({context().analytics, m_hooks.showLunchMenu, m_hooks.showLessonDialog}, *lesson,
                    dual ? u"DUAL_LESSON_COMPONENT_Container_4ajvddsm"_s
                         : u"TIMETABLE_PORTRAIT_LESSON_Container_822y"_s,
                    QPointF(centreX, centreY));
}

void HomePageModel::tapTableCell(int row, int column, qreal centreX, qreal centreY) {
    const Json *lesson = landscapeLesson(context().appState->TimetableLandscape(), row, column);
    // Empty, non-object and filler cells ignore the tap.
    if (!lesson || !lesson->is_object() || lessonFlag(*lesson, "isLandscapeFiller"))
        return;
    handleLessonTap({context().analytics, m_hooks.showLunchMenu, m_hooks.showLessonDialog}, *lesson,
                    u"LANDSCAPE_LESSON_Container_n8g8rpox_ON_T"_s, QPointF(centreX, centreY));
}

// --- Start-up and timers ---------------------------------------------------------------------------

void HomePageModel::pageStarted() {
    // m_started keeps a page that is shown again from starting a second set of tasks and timers.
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
    const ApiCallResponse response = co_await UpdateCheckCall::call(context().backend);
    // A failed check, or a page that has gone, shows no dialog; the response is returned either
    // way.
    if (!self || !response.succeeded())
        co_return response;
    const QString view = updateDialogView(response.decodedBody);
    // No dialog when updateDialogView names no view or no dialog hook is set.
    if (view.isEmpty() || !m_hooks.showDialog)
        co_return response;
    log(u"HomePage_alert_dialog"_s);
    QCoro::Task<> dialog = m_hooks.showDialog(view, false, nullptr);
    co_await std::move(dialog);
    co_return response;
}

QCoro::Task<std::optional<bool>> HomePageModel::firstLoadTourAndRating() {
    const QPointer<HomePageModel> self(this);
    VTAppState &state = *context().appState;
    std::optional<bool> firstLoad;
    // Loads only when the route did not say isLoaded. Otherwise, if both passed counters are
    // present, they are restored; if only one is present, the counters stay as they are.
    if (!m_isLoaded) {
        log(u"HomePage_update_app_state"_s);
        // The flag is cleared before the load, so a foreground tick in the meantime returns
        // without starting a second load.
        state.setIsForegroundAgain(false);
        log(u"HomePage_update_page_state"_s);
        m_isFirstLoading = true;
        emit viewChanged();
        log(u"HomePage_action_block"_s);
        const bool loaded = co_await fetchSaveTimetable();
        // firstLoad stays nullopt when no first load was made.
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

    // The tour runs only on a first start; m_walkthroughActive lets dispose end it if the page
    // closes during the tour.
    if (!state.isNotFirstStart()) {
        log(u"HomePage_start_walkthrough"_s);
        m_walkthroughActive = true;
        emit viewChanged();
        if (m_hooks.showWalkthrough)
            m_hooks.showWalkthrough(
                [self] {
                    // The callbacks hold only a QPointer and do nothing once the page is gone.
                    if (self)
                        self->walkthroughSkipped();
                },
                [self] {
                    if (self)
                        self->walkthroughFinished();
                });
    }

    // One draw per start; ratingPromptDue decides from the draw, the reviewed flag and the
    // first-start flag.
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
        // markAsked is passed as beforeShow, which the hook calls only after finding the view; a
        // missing view leaves isReviewed unset.
        QCoro::Task<> dialog = m_hooks.showDialog(u"RatingComponentWidget"_s, true, markAsked);
        co_await std::move(dialog);
    }
    co_return firstLoad;
}

void HomePageModel::walkthroughSkipped() {
    log(u"HOME_HomePage_ON_WALKTHROUGH_SKIP"_s);
    log(u"HomePage_update_app_state"_s);
    // Skipping marks the first start as done and then opens "FullfetchPage".
    context().appState->setIsNotFirstStart(true);
    emit viewChanged();
    log(u"HomePage_navigate_to"_s);
    if (context().router)
        context().router->pushNamed(u"FullfetchPage"_s);
}

void HomePageModel::walkthroughFinished() {
    // Cleared first, so dispose does not dismiss a tour that has already ended.
    m_walkthroughActive = false;
    // The tour is still ending when it reports its end.
    if (m_walkthroughController)
        m_walkthroughController->deleteLater();
    m_walkthroughController = nullptr;
    emit viewChanged();
    log(u"HOME_HomePage_ON_WALKTHROUGH_COMPLETED"_s);
    log(u"HomePage_navigate_to"_s);
    if (context().router)
        context().router->pushNamed(u"Grades"_s);
}

void HomePageModel::startForegroundPoll() {
    log(u"HomePage_start_periodic_action"_s);
    // The old timer is deleted before a new one is made, leaving one timer; deleting a null
    // pointer does nothing.
    delete m_foregroundTimer;
    // The timer belongs to the page; each tick launches one foregroundTick.
    m_foregroundTimer = InstantTimer::periodic(
        m_foregroundInterval, [this](InstantTimer &) { launch(foregroundTick()); }, this);
}

void HomePageModel::startCurrentLessonTimer() {
    log(u"HomePage_start_periodic_action"_s);
    delete m_currentLessonTimer;
    m_currentLessonTimer = InstantTimer::periodic(
        m_currentLessonInterval, [this](InstantTimer &) { currentLessonTick(); }, this);
}

QCoro::Task<std::optional<bool>> HomePageModel::foregroundTick() {
    VTAppState &state = *context().appState;
    // Ticks do nothing until the store flags the app as back in the foreground; clearing the flag
    // first means a tick during the load returns at once.
    if (!state.isForegroundAgain())
        co_return std::nullopt;
    const QPointer<HomePageModel> self(this);
    log(u"HomePage_update_app_state"_s);
    state.setIsForegroundAgain(false);
    // Marks the stored week without notifying and rebuilds the lists directly, then reloads the
    // current week with both counters at 0.
    markStoredTimetable(context(), false);
    followStore();
    log(u"HomePage_update_page_state"_s);
    m_forwardCount = 0;
    m_backwardCount = 0;
    emit viewChanged();
    log(u"HomePage_action_block"_s);
    const bool loaded = co_await fetchSaveTimetable();
    // Moves the tabs only when the page still exists and the load stored a week.
    if (self && loaded) {
        log(u"HomePage_tab_bar"_s);
        moveTabsToActiveDay();
    }
    co_return loaded;
}

void HomePageModel::currentLessonTick() {
    log(u"HomePage_action_block"_s);
    // The store tells the lists of a change.
    updateCurrentLesson();
}

bool HomePageModel::timersRunning() const {
    // True while either timer is running.
    return (m_foregroundTimer && m_foregroundTimer->isActive()) ||
           (m_currentLessonTimer && m_currentLessonTimer->isActive());
}

void HomePageModel::dispose() {
    // Ends an unfinished tour, once.
    if (m_walkthroughActive && m_hooks.endWalkthrough) {
        m_walkthroughActive = false;
        m_hooks.endWalkthrough();
    }
    delete m_foregroundTimer;
    delete m_currentLessonTimer;
    if (m_noPermissionComponentTimetableModel)
        m_noPermissionComponentTimetableModel->dispose();
}

// --- What the views show ---------------------------------------------------------------------------

bool HomePageModel::isWideLayout(qreal windowWidth) const {
    // Every width class other than Phone counts as wide.
    return widthClassForWidth(windowWidth) != WidthClass::Phone;
}

void HomePageModel::setTabBarCurrentIndex(int index) {
    // The index is passed through dayTabIndex before it reaches the controller.
    m_dayTabController->setIndex(dayTabIndex(index));
}

QString HomePageModel::dateLabel() const {
    if (!context().appState)
        return u"--"_s;
    const QStringList &dates = context().appState->timetableDates();
    const int index = tabBarCurrentIndex();
    // "--" when the current tab has no date; for example, with three dates and tab 4.
    return index < dates.size() ? dates.at(index) : u"--"_s;
}

DaySlotsModel *HomePageModel::dayModel(int day) const {
    // The day is passed through dayTabIndex before at(), which throws for an index outside the
    // five lists.
    return m_dayModels.at(size_t(dayTabIndex(day)));
}

void HomePageModel::followStore() {
    if (!context().appState)
        return;
    const Json &week = context().appState->TimetableResponse();
    // All five lists are rebuilt; setRows signals only the rows that changed.
    for (int day = 0; day < 5; ++day)
        m_dayModels[size_t(day)]->setRows(portraitDayList(week, day));
    // Remembers the week and its marks, so updateCurrentLesson can tell a store it has not seen,
    // or a change of lesson.
    m_markedWeek = week;
    m_markedLessons = markedLessons(week);
    const Json &rows = context().appState->TimetableLandscape();
    // The table is rebuilt only when the landscape rows change; rebuilding replaces m_tableItems
    // and emits tableItemsChanged.
    if (rows != m_shownLandscape) {
        m_shownLandscape = rows;
        m_tableItems = landscapeTableItems(rows, this);
        emit tableItemsChanged();
    }
    emit viewChanged();
}
