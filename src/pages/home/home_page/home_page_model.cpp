#include "home_page/home_page_model.h"

#include "actions/shared_actions.h"
#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "home_page/home_page_rows.h"
#include "home_page/startup_decisions.h"
#include "home_page/timetable_answer.h"
#include "pages/cafeteria/cafeteria_component/lunch_menu_dialog.h"
#include "pages/home/lesson_record.h"
#include "pages/pages.h"
#include "shell/app_services.h"
#include "timetable_portrait_lesson/lesson_tap.h"
#include "vantor/custom_functions/timetable_functions.h"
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

constexpr QRgb successColor = 0x4C02FFF4;
constexpr QRgb failureColor = 0x4CCE035F;

const std::array<const char16_t *, 5> pullEvents{
    u"HOME_ListView_nk7q2n2y_ON_PULL_TO_REFRES", u"HOME_ListView_99qsf1k1_ON_PULL_TO_REFRES",
    u"HOME_ListView_f6wjb625_ON_PULL_TO_REFRES", u"HOME_ListView_oqytgcqt_ON_PULL_TO_REFRES",
    u"HOME_ListView_bc1a2m7n_ON_PULL_TO_REFRES"};

// Marks the current lesson in the stored week and stores it again; nothing when none is stored.
void markStoredTimetable(const AppContext &context, bool notify) {
    VTAppState &state = *context.appState;
    if (state.TimetableResponse().is_null())
        return;
    Json marked = state.TimetableResponse();
    setCurrentLesson(marked, context.now);
    state.setTimetableResponse(std::move(marked));
    if (notify)
        state.update([] {});
}

std::optional<qint64> wholeNumber(const Json &parameters, const char *key) {
    const auto it = parameters.is_object() ? parameters.find(key) : parameters.end();
    if (it == parameters.end() || !it->is_number_integer())
        return std::nullopt;
    return it->get<qint64>();
}

// Runs an action to its end; a failure ends it with a debug line instead of reaching the loop.
QCoro::Task<> guarded(QCoro::Task<> task) {
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        qDebug() << "Home page action failed:" << error.what();
    }
}

} // namespace

HomePageModel::HomePageModel(QObject *parent)
    : PageModel(u"HomePageWidget"_s, u"HomePage"_s, parent)
    , m_dayTabController(new VantorTabController(5, 0, this))
    , m_landscapeTableController(new VantorDataTableController(this)) {
    connect(m_dayTabController, &VantorTabController::indexChanged, this, &HomePageModel::viewChanged);
    connect(this, &PageModel::pageArgumentsChanged, this, &HomePageModel::routeValuesChanged);
}

HomePageModel::~HomePageModel() {
    dispose();
}

void HomePageModel::contextSet() {
    installDefaultHooks();
    m_dayTabController->setIndex(dayTabIndex(context().appState->timetableInitialTabIndex()));
    if (!m_noPermissionComponentTimetableModel) {
        m_noPermissionComponentTimetableModel =
            createNoPermissionComponentTimetableModel(context().router, context().analytics, this);
        emit servicesChanged();
    }
    connect(context().appState, &VTAppState::changed, this, &HomePageModel::rebuild, Qt::UniqueConnection);
    logScreenView();
    rebuild();
}

// Also the open page shown again (the "Home" tab) with new values.
void HomePageModel::routeValuesChanged() {
    if (pageArguments())
        setRouteParameters(pageArguments()->json());
}

void HomePageModel::setRouteParameters(const Json &parameters) {
    const auto loaded = parameters.is_object() ? parameters.find("isLoaded") : parameters.end();
    m_isLoaded = loaded != parameters.end() && loaded->is_boolean() && loaded->get<bool>();
    m_rows = int(std::clamp<qint64>(wholeNumber(parameters, "rows").value_or(11), 0, 100000));
    m_forwardPassed = wholeNumber(parameters, "forwardPassed");
    m_backwardPassed = wholeNumber(parameters, "backwardPassed");
    rebuild();
}

void HomePageModel::setTimerIntervals(std::chrono::milliseconds foregroundPoll,
                                      std::chrono::milliseconds currentLesson) {
    m_foregroundInterval = foregroundPoll;
    m_currentLessonInterval = currentLesson;
}

void HomePageModel::installDefaultHooks() {
    VTRouter *router = context().router;
    if (!router)
        return;
    m_hooks.refreshToken = [context = PageModel::context()]() { return ::refreshToken(context); };
    m_hooks.showDialog = [router](const QString &view, bool barrierDismissible,
                                  std::function<void()> beforeShow) -> QCoro::Task<> {
        // Views that other parts of the application have not delivered yet are skipped.
        if (!hasPageView(view)) {
            qDebug() << "No view for the dialog" << view;
            co_return;
        }
        if (beforeShow)
            beforeShow();
        co_await router->showDialog(pageView(view), {}, barrierDismissible);
    };
    m_hooks.showLunchMenu = [router](const Json &menu) { showLunchMenuDialog(router, menu); };
    m_hooks.showLessonDialog = [router](const QVariantMap &look, QPointF centre) {
        router->showDialog(pageView(u"TimetableInfoComponentWidget"_s),
                           {{u"look"_s, look}, {u"centreX"_s, centre.x()}, {u"centreY"_s, centre.y()}}, true);
    };
    m_hooks.pickDate = [router]() -> QCoro::Task<std::optional<QDateTime>> {
        const QVariant picked = co_await router->showBottomSheet(pageView(u"TimetableDateSelectWidget"_s));
        if (picked.metaType() != QMetaType::fromType<QDateTime>() || !picked.toDateTime().isValid())
            co_return std::nullopt;
        co_return picked.toDateTime();
    };
    m_hooks.showWalkthrough = [this](std::function<void()> onSkip, std::function<void()> onFinish) {
        m_walkthroughController = createLessonWalkthrough(this, onSkip, onFinish);
        // The view lays the overlay over the window before the tour looks for its first target.
        emit viewChanged();
        m_walkthroughController->show();
    };
    m_hooks.endWalkthrough = [this] {
        if (m_walkthroughController)
            m_walkthroughController->dismiss();
    };
}

void HomePageModel::launch(QCoro::Task<> task) {
    guarded(std::move(task));
}

// --- Loads ---------------------------------------------------------------------------------------

QCoro::Task<HomePageModel::LoadOutcome> HomePageModel::loadOnce(std::optional<QDateTime> date) {
    const QPointer<HomePageModel> self(this);
    const AppContext context = PageModel::context();
    const std::shared_ptr<quint64> serials = m_loadSerial;
    const bool byDate = date.has_value();
    context.analytics->logFirebaseEvent(byDate ? u"fetchTimetableNoRefreshTimestamp_backend"_s
                                               : u"fetchSaveTimetablenoRefresh_backend_call"_s);
    const quint64 serial = ++*serials;
    VTAppState &state = *context.appState;
    const QString scheme = state.isParentalMode() ? u"Custom"_s : u"Bearer"_s;
    const OptionalNumber timestamp = byDate ? OptionalNumber(date->toMSecsSinceEpoch() * 1000) : std::nullopt;
    const ApiCallResponse response = co_await GetTimetableCall::call(
        context.backend, state.access(), scheme, m_forwardCount, m_backwardCount, timestamp);
    // A newer load has started meanwhile: its answer is the one the user asked for.
    if (*serials != serial)
        co_return LoadOutcome::Superseded;

    if (response.statusCode == 404) {
        context.analytics->logFirebaseEvent(byDate ? u"fetchTimetableNoRefreshTimestamp_update_"_s
                                                   : u"fetchSaveTimetablenoRefresh_update_page_"_s);
        if (self) {
            self->m_hasTimetable = false;
            self->rebuild();
        }
        co_return LoadOutcome::Denied;
    }
    if (!response.succeeded())
        co_return LoadOutcome::Failed;
    std::optional<TimetableAnswer> answer = readTimetableAnswer(response.decodedBody);
    if (!answer) {
        qDebug() << "Timetable answer without the expected fields; the stored week stays";
        co_return LoadOutcome::Failed;
    }

    if (!byDate && state.timetableInitialTabIndex() != answer->week.activeIndex) {
        context.analytics->logFirebaseEvent(u"fetchSaveTimetablenoRefresh_update_page_"_s);
        if (self)
            self->m_activeDayInSync = false;
    }
    context.analytics->logFirebaseEvent(byDate ? u"fetchTimetableNoRefreshTimestamp_update_"_s
                                               : u"fetchSaveTimetablenoRefresh_update_app_s"_s);
    storeTimetableAnswer(state, std::move(*answer));
    if (!byDate) {
        context.analytics->logFirebaseEvent(u"fetchSaveTimetablenoRefresh_action_block"_s);
        context.analytics->logFirebaseEvent(u"updateCurrentLesson_update_app_state"_s);
        markStoredTimetable(context, true);
    }
    context.analytics->logFirebaseEvent(byDate ? u"fetchTimetableNoRefreshTimestamp_show_sn"_s
                                               : u"fetchSaveTimetablenoRefresh_show_snack_b"_s);
    if (context.snackBars)
        context.snackBars->show({u"Stundenplan aktualisiert!"_s, QColor::fromRgba(successColor), 1550});
    co_return LoadOutcome::Stored;
}

QCoro::Task<bool> HomePageModel::fetchSaveTimetablenoRefresh() {
    const LoadOutcome outcome = co_await loadOnce(std::nullopt);
    co_return outcome == LoadOutcome::Stored || outcome == LoadOutcome::Denied;
}

QCoro::Task<bool> HomePageModel::fetchTimetableNoRefreshTimestamp() {
    const LoadOutcome outcome = co_await loadOnce(m_pickedDate.value_or(QDateTime()));
    co_return outcome == LoadOutcome::Stored || outcome == LoadOutcome::Denied;
}

QCoro::Task<bool> HomePageModel::fetchSaveTimetable() {
    const QPointer<HomePageModel> self(this);
    const AppContext context = PageModel::context();
    context.analytics->logFirebaseEvent(u"fetchSaveTimetable_action_block"_s);
    // The repeat asks for the same week or date as the first attempt.
    const std::optional<QDateTime> date = m_fetchByDate ? m_pickedDate : std::nullopt;
    const auto succeeded = [&](LoadOutcome outcome) {
        if (outcome != LoadOutcome::Stored && outcome != LoadOutcome::Denied)
            return false;
        if (self && !self->m_activeDayInSync) {
            context.analytics->logFirebaseEvent(u"fetchSaveTimetable_update_page_state"_s);
            self->m_activeDayInSync = true;
        }
        return true;
    };

    const LoadOutcome first = co_await loadOnce(date);
    if (succeeded(first))
        co_return true;
    if (first == LoadOutcome::Superseded || !self)
        co_return false;
    context.analytics->logFirebaseEvent(u"fetchSaveTimetable_action_block"_s);
    const auto refreshToken = m_hooks.refreshToken;
    const bool renewed = refreshToken ? co_await refreshToken() : false;
    if (!renewed || !self)
        co_return false;
    context.analytics->logFirebaseEvent(u"fetchSaveTimetable_action_block"_s);
    const LoadOutcome repeat = co_await loadOnce(date);
    if (succeeded(repeat))
        co_return true;
    if (repeat == LoadOutcome::Superseded)
        co_return false;
    context.analytics->logFirebaseEvent(u"fetchSaveTimetable_show_snack_bar"_s);
    if (context.snackBars)
        context.snackBars->show({u"Fehlgeschlagen!"_s, QColor::fromRgba(failureColor), 4000});
    co_return false;
}

void HomePageModel::updateCurrentLesson() {
    log(u"updateCurrentLesson_update_app_state"_s);
    markStoredTimetable(context(), true);
}

// --- Controls --------------------------------------------------------------------------------------

void HomePageModel::moveTabsToActiveDay() {
    setTabBarCurrentIndex(dayTabIndex(context().appState->timetableInitialTabIndex()));
}

QCoro::Task<> HomePageModel::stepAndLoad(std::optional<bool> &result) {
    const QPointer<HomePageModel> self(this);
    rebuild();
    log(u"IconButton_action_block"_s);
    const bool loaded = co_await fetchSaveTimetable();
    if (!self)
        co_return;
    result = loaded;
    if (loaded) {
        log(u"IconButton_tab_bar"_s);
        moveTabsToActiveDay();
    }
    rebuild();
}

QCoro::Task<> HomePageModel::weekBackAction() {
    log(u"HOME_arrow_back_ios_new_rounded_ICN_ON_T"_s);
    log(u"IconButton_update_page_state"_s);
    m_backwardCount = m_backwardCount.value_or(0) + 1;
    co_await stepAndLoad(m_weekBackResult);
}

QCoro::Task<> HomePageModel::refreshAction() {
    log(u"HOME_refresh_rounded_ICN_ON_TAP"_s);
    log(u"IconButton_update_page_state"_s);
    m_backwardCount = 0;
    m_forwardCount = 0;
    co_await stepAndLoad(m_refreshResult);
}

QCoro::Task<> HomePageModel::weekForwardAction() {
    log(u"HOME_arrow_forward_ios_rounded_ICN_ON_TA"_s);
    log(u"IconButton_update_page_state"_s);
    m_forwardCount = m_forwardCount.value_or(0) + 1;
    co_await stepAndLoad(m_weekForwardResult);
}

QCoro::Task<> HomePageModel::pullToRefreshAction(int day) {
    if (day < 0 || day > 4 || m_refreshingDay == day)
        co_return;
    const QPointer<HomePageModel> self(this);
    log(QString::fromUtf16(pullEvents[size_t(day)]));
    log(u"ListView_update_page_state"_s);
    m_backwardCount = 0;
    m_forwardCount = 0;
    m_refreshingDay = day;
    rebuild();
    log(u"ListView_action_block"_s);
    const bool loaded = co_await fetchSaveTimetable();
    if (!self)
        co_return;
    m_dayRefreshResults[size_t(day)] = loaded;
    if (loaded) {
        log(u"ListView_tab_bar"_s);
        moveTabsToActiveDay();
    }
    if (m_refreshingDay == day)
        m_refreshingDay = -1;
    rebuild();
}

QCoro::Task<> HomePageModel::dateControlAction() {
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
        rebuild();
}

QCoro::Task<> HomePageModel::dateSheetClosed(std::optional<QDateTime> picked) {
    const QPointer<HomePageModel> self(this);
    m_pickedDate = picked;
    rebuild();
    if (!m_pickedDate)
        co_return;
    log(u"Button_update_page_state"_s);
    m_fetchByDate = true;
    rebuild();
    log(u"Button_action_block"_s);
    const bool loaded = co_await fetchSaveTimetable();
    if (!self)
        co_return;
    m_dateFetchResult = loaded;
    if (loaded) {
        log(u"Button_tab_bar"_s);
        moveTabsToActiveDay();
    }
    log(u"Button_update_page_state"_s);
    m_fetchByDate = false;
    rebuild();
}

PendingAction *HomePageModel::weekBack() {
    return PendingAction::start(weekBackAction());
}

PendingAction *HomePageModel::refresh() {
    return PendingAction::start(refreshAction());
}

PendingAction *HomePageModel::weekForward() {
    return PendingAction::start(weekForwardAction());
}

PendingAction *HomePageModel::openDateSheet() {
    return PendingAction::start(dateControlAction());
}

void HomePageModel::pullToRefresh(int day) {
    launch(pullToRefreshAction(day));
}

void HomePageModel::openCafeteria() {
    log(u"HOME_restaurant_sharp_ICN_ON_TAP"_s);
    log(u"IconButton_navigate_to"_s);
    if (context().router)
        context().router->pushNamed(u"MensaMenu2"_s);
}

void HomePageModel::tapSlotLesson(int day, int slot, int which, qreal centreX, qreal centreY) {
    const Json &week = context().appState->TimetableResponse();
    const Json *lesson = portraitLesson(week, day, slot, which);
    if (!lesson)
        return;
    const bool dual = portraitLesson(week, day, slot, 1) && !portraitLesson(week, day, slot, 2);
    handleLessonTap({context().analytics, m_hooks.showLunchMenu, m_hooks.showLessonDialog}, *lesson,
                    dual ? u"DUAL_LESSON_COMPONENT_Container_4ajvddsm"_s
                         : u"TIMETABLE_PORTRAIT_LESSON_Container_822y"_s,
                    QPointF(centreX, centreY));
}

void HomePageModel::tapTableCell(int row, int column, qreal centreX, qreal centreY) {
    const Json *lesson = landscapeLesson(context().appState->TimetableLandscape(), row, column);
    if (!lesson || !lesson->is_object() || lessonFlag(*lesson, "isLandscapeFiller"))
        return;
    handleLessonTap({context().analytics, m_hooks.showLunchMenu, m_hooks.showLessonDialog}, *lesson,
                    u"LANDSCAPE_LESSON_Container_n8g8rpox_ON_T"_s, QPointF(centreX, centreY));
}

// --- Start-up and timers ---------------------------------------------------------------------------

void HomePageModel::pageStarted() {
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

QCoro::Task<> HomePageModel::runUpdateCheck() {
    const QPointer<HomePageModel> self(this);
    log(u"HomePage_backend_call"_s);
    const ApiCallResponse response = co_await UpdateCheckCall::call(context().backend);
    if (!self)
        co_return;
    m_updateCheckResponse = response;
    if (!response.succeeded())
        co_return;
    const QString view = updateDialogView(response.decodedBody);
    if (view.isEmpty() || !m_hooks.showDialog)
        co_return;
    log(u"HomePage_alert_dialog"_s);
    QCoro::Task<> dialog = m_hooks.showDialog(view, false, nullptr);
    co_await std::move(dialog);
}

QCoro::Task<> HomePageModel::firstLoadTourAndRating() {
    const QPointer<HomePageModel> self(this);
    VTAppState &state = *context().appState;
    if (!m_isLoaded) {
        log(u"HomePage_update_app_state"_s);
        state.setIsForegroundAgain(false);
        log(u"HomePage_update_page_state"_s);
        m_isFirstLoading = true;
        rebuild();
        log(u"HomePage_action_block"_s);
        const bool loaded = co_await fetchSaveTimetable();
        if (!self)
            co_return;
        m_firstLoadResult = loaded;
        log(u"HomePage_update_page_state"_s);
        m_isFirstLoading = false;
        rebuild();
        if (loaded) {
            log(u"HomePage_tab_bar"_s);
            moveTabsToActiveDay();
        }
    } else if (m_forwardPassed && m_backwardPassed) {
        log(u"HomePage_update_page_state"_s);
        m_forwardCount = m_forwardPassed;
        m_backwardCount = m_backwardPassed;
        rebuild();
    }

    if (!state.isNotFirstStart()) {
        log(u"HomePage_start_walkthrough"_s);
        m_walkthroughActive = true;
        rebuild();
        if (m_hooks.showWalkthrough)
            m_hooks.showWalkthrough(
                [self] {
                    if (self)
                        self->walkthroughSkipped();
                },
                [self] {
                    if (self)
                        self->walkthroughFinished();
                });
    }

    const int draw = randomInteger(*context().random);
    if (ratingPromptDue(draw, state.isReviewed(), state.isNotFirstStart()) && m_hooks.showDialog) {
        // The prompt is used up only by a dialog that really shows.
        const std::function<void()> markAsked = [self, context = PageModel::context()] {
            context.analytics->logFirebaseEvent(u"HomePage_update_app_state"_s);
            context.appState->setIsReviewed(true);
            if (self)
                self->rebuild();
            context.analytics->logFirebaseEvent(u"HomePage_alert_dialog"_s);
        };
        QCoro::Task<> dialog = m_hooks.showDialog(u"RatingComponentWidget"_s, true, markAsked);
        co_await std::move(dialog);
    }
}

void HomePageModel::walkthroughSkipped() {
    log(u"HOME_HomePage_ON_WALKTHROUGH_SKIP"_s);
    log(u"HomePage_update_app_state"_s);
    context().appState->setIsNotFirstStart(true);
    rebuild();
    log(u"HomePage_navigate_to"_s);
    if (context().router)
        context().router->pushNamed(u"FullfetchPage"_s);
}

void HomePageModel::walkthroughFinished() {
    m_walkthroughActive = false;
    // The tour is still ending when it reports its end.
    if (m_walkthroughController)
        m_walkthroughController->deleteLater();
    m_walkthroughController = nullptr;
    rebuild();
    log(u"HOME_HomePage_ON_WALKTHROUGH_COMPLETED"_s);
    log(u"HomePage_navigate_to"_s);
    if (context().router)
        context().router->pushNamed(u"Grades"_s);
}

void HomePageModel::startForegroundPoll() {
    log(u"HomePage_start_periodic_action"_s);
    delete m_foregroundTimer;
    m_foregroundTimer = InstantTimer::periodic(
        m_foregroundInterval, [this](InstantTimer &) { launch(foregroundTick()); }, this);
}

void HomePageModel::startCurrentLessonTimer() {
    log(u"HomePage_start_periodic_action"_s);
    delete m_currentLessonTimer;
    m_currentLessonTimer = InstantTimer::periodic(
        m_currentLessonInterval, [this](InstantTimer &) { currentLessonTick(); }, this);
}

QCoro::Task<> HomePageModel::foregroundTick() {
    VTAppState &state = *context().appState;
    if (!state.isForegroundAgain())
        co_return;
    const QPointer<HomePageModel> self(this);
    log(u"HomePage_update_app_state"_s);
    state.setIsForegroundAgain(false);
    markStoredTimetable(context(), false);
    rebuild();
    log(u"HomePage_update_page_state"_s);
    m_forwardCount = 0;
    m_backwardCount = 0;
    rebuild();
    log(u"HomePage_action_block"_s);
    const bool loaded = co_await fetchSaveTimetable();
    if (!self)
        co_return;
    m_foregroundFetchResult = loaded;
    if (loaded) {
        log(u"HomePage_tab_bar"_s);
        moveTabsToActiveDay();
    }
}

void HomePageModel::currentLessonTick() {
    log(u"HomePage_action_block"_s);
    updateCurrentLesson();
    rebuild();
}

bool HomePageModel::timersRunning() const {
    return (m_foregroundTimer && m_foregroundTimer->isActive()) ||
           (m_currentLessonTimer && m_currentLessonTimer->isActive());
}

void HomePageModel::dispose() {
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
    return widthClassForWidth(windowWidth) != WidthClass::Phone;
}

void HomePageModel::setTabBarCurrentIndex(int index) {
    m_dayTabController->setIndex(dayTabIndex(index));
}

QString HomePageModel::dateLabel() const {
    if (!context().appState)
        return u"--"_s;
    const QStringList &dates = context().appState->timetableDates();
    const int index = tabBarCurrentIndex();
    return index < dates.size() ? dates.at(index) : u"--"_s;
}

std::optional<bool> HomePageModel::dayRefreshResult(int day) const {
    return day >= 0 && day < 5 ? m_dayRefreshResults[size_t(day)] : std::nullopt;
}

void HomePageModel::rebuild() {
    if (!context().appState)
        return;
    const Json &week = context().appState->TimetableResponse();
    m_dayLists.clear();
    for (int day = 0; day < 5; ++day)
        m_dayLists.append(QVariant(portraitDayList(week, day)));
    const Json &rows = context().appState->TimetableLandscape();
    m_tableItems = landscapeTableItems(rows, this);
    emit viewChanged();
}
