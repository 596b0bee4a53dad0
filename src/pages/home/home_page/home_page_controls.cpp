/*
 * Handles the home page's controls: the week arrows, refresh, pull-to-refresh on each day, the
 * date sheet, the cafeteria button and lesson taps. The week controls set the forward and backward
 * counters and then run one shared load. That load renews the token once if needed and, when it
 * stores a week, moves the tabs to the active day. The date sheet loads by the picked date instead
 * of the counters. Each coroutine holds a QPointer to the page and stops touching members once the
 * page is gone after an await. The methods QML calls wrap these coroutines in a PendingAction or
 * launch them without a result.
 */
#include "home_page/home_page_model.h"

#include "app_state.h"
#include "home_page/home_page_rows.h"
#include "home_page/timetable_answer.h"
#include "pages/home/lesson_record.h"
#include "timetable_portrait_lesson/lesson_tap.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

namespace {

// One event name for each day tab, index 0 to 4; pullToRefreshAction checks the range before
// indexing.
const std::array<const char16_t *, 5> pullEvents{
    u"HOME_ListView_nk7q2n2y_ON_PULL_TO_REFRES", u"HOME_ListView_99qsf1k1_ON_PULL_TO_REFRES",
    u"HOME_ListView_f6wjb625_ON_PULL_TO_REFRES", u"HOME_ListView_oqytgcqt_ON_PULL_TO_REFRES",
    u"HOME_ListView_bc1a2m7n_ON_PULL_TO_REFRES"};

} // namespace

void HomePageModel::moveTabsToActiveDay() {
    setTabBarCurrentIndex(dayTabIndex(context().appState->timetableInitialTabIndex()));
}

QCoro::Task<bool> HomePageModel::stepAndLoad() {
    // The page can be destroyed while the load is awaited; self then turns null, and no member is
    // touched after the await.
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
    // An unset counter starts from 0, so the first tap back sends 1 and later taps send 2, 3 and
    // so on, while the forward counter keeps its value.
    m_backwardCount = m_backwardCount.value_or(0) + 1;
    const bool loaded = co_await stepAndLoad();
    co_return loaded;
}

QCoro::Task<bool> HomePageModel::refreshAction() {
    log(u"HOME_refresh_rounded_ICN_ON_TAP"_s);
    log(u"IconButton_update_page_state"_s);
    // Refresh sets both counters to 0, so the request carries zero steps in each direction.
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
    // A day out of range, or a second pull on the day already refreshing, returns nullopt and
    // loads nothing; a pull on another day goes ahead and takes over m_refreshingDay.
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
    // The mark is cleared only if no pull on another day replaced it meanwhile. Example: day 1 is
    // pulled, then day 2 while day 1 loads; when day 1 finishes, day 2 stays marked.
    if (m_refreshingDay == day)
        m_refreshingDay = -1;
    emit viewChanged();
    co_return loaded;
}

QCoro::Task<> HomePageModel::dateControlAction() {
    // Without a pickDate hook the date control does nothing.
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
    // A sheet closed without a date leaves m_pickedDate empty and starts no load.
    if (!m_pickedDate)
        co_return std::nullopt;
    log(u"Button_update_page_state"_s);
    // While set, m_fetchByDate makes fetchSaveTimetable ask for the picked date; it is cleared
    // after the load whatever the outcome, unless the page is gone.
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
    return PendingAction::start(withoutResult(weekBackAction()));
}

PendingAction *HomePageModel::refresh() {
    return PendingAction::start(withoutResult(refreshAction()));
}

PendingAction *HomePageModel::weekForward() {
    return PendingAction::start(withoutResult(weekForwardAction()));
}

PendingAction *HomePageModel::openDateSheet() {
    return PendingAction::start(dateControlAction());
}

void HomePageModel::pullToRefresh(int day) {
    // No one awaits this; the result is dropped.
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
    // The slot counts as dual when it has a second lesson and no third, that is, exactly two
    // entries; the logged event name follows the kind of card that was tapped.
    const bool dual = portraitLesson(week, day, slot, 1) && !portraitLesson(week, day, slot, 2);
    handleLessonTap({context().analytics, m_hooks.showLunchMenu, m_hooks.showLessonDialog}, *lesson,
                    dual ? u"DUAL_LESSON_COMPONENT_Container_4ajvddsm"_s
                         : u"TIMETABLE_PORTRAIT_LESSON_Container_822y"_s,
                    QPointF(centreX, centreY));
}

void HomePageModel::tapTableCell(int row, int column, qreal centreX, qreal centreY) {
    const Json *lesson = landscapeLesson(context().appState->TimetableLandscape(), row, column);
    // Empty cells, cells that are not objects and filler cells take no tap.
    if (!lesson || !lesson->is_object() || lessonFlag(*lesson, "isLandscapeFiller"))
        return;
    handleLessonTap({context().analytics, m_hooks.showLunchMenu, m_hooks.showLessonDialog}, *lesson,
                    u"LANDSCAPE_LESSON_Container_n8g8rpox_ON_T"_s, QPointF(centreX, centreY));
}
