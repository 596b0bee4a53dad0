#pragma once

#include "actions/shared_load.h"
#include "backend/api_requests/api_manager.h"
#include "components/cards/no_permission_component_models.h"
#include "components/coach_mark/coach_mark_controller.h"
#include "custom_code/functions/timetable_functions.h"
#include "home_page/day_slots_model.h"
#include "shell/page_model.h"
#include "vantor/guarded_task.h"
#include "vantor/kit/pending_action.h"
#include "vantor/kit/vantor_data_table_controller.h"
#include "vantor/kit/vantor_tab_controller.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <chrono>
#include <optional>

class InstantTimer;

// Work of other parts of the application that the home page calls. The handed-over services wire the
// shipped ones; tests replace them.
struct HomePageHooks {
    // Renews the access token; true when a new one was stored. Unset: no renewal.
    std::function<QCoro::Task<bool>()> refreshToken;
    // Shows a start-up dialog by its content's view name and waits until it is closed. beforeShow
    // (may be empty) runs just before the dialog shows, and not at all when it cannot show.
    std::function<QCoro::Task<>(const QString &view, bool barrierDismissible,
                                std::function<void()> beforeShow)>
        showDialog;
    // Shows the first-start tour over the page; it reports a skip or its end.
    std::function<void(std::function<void()> onSkip, std::function<void()> onFinish)> showWalkthrough;
    // Removes a shown tour without opening anything.
    std::function<void()> endWalkthrough;
    // The lunch dialog of a lunch break's menu; unset: the lesson detail dialog is shown.
    std::function<void(const Json &menu)> showLunchMenu;
    // The lesson detail dialog, centred on a window point; not awaited.
    std::function<void(const QVariantMap &look, QPointF centre)> showLessonDialog;
    // Opens the date sheet; the local start of the chosen day after "Done", else none.
    std::function<QCoro::Task<std::optional<QDateTime>>()> pickDate;
};

// The home page: loads one week of the timetable into the state store, keeps the week counters,
// the day tabs and the week table's page, runs the start-up work and the two periodic timers.
class HomePageModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasTimetable READ hasTimetable NOTIFY viewChanged)
    Q_PROPERTY(bool isFirstLoading READ isFirstLoading NOTIFY viewChanged)
    Q_PROPERTY(bool walkthroughActive READ walkthroughActive NOTIFY viewChanged)
    Q_PROPERTY(CoachMarkController *walkthroughController READ walkthroughController NOTIFY viewChanged)
    Q_PROPERTY(int tabBarCurrentIndex READ tabBarCurrentIndex WRITE setTabBarCurrentIndex NOTIFY viewChanged)
    Q_PROPERTY(VantorTabController *dayTabController READ dayTabController CONSTANT)
    Q_PROPERTY(VantorDataTableController *landscapeTableController READ landscapeTableController CONSTANT)
    Q_PROPERTY(NoPermissionComponentTimetableModel *noPermissionComponentTimetableModel READ
                   noPermissionComponentTimetableModel NOTIFY servicesChanged)
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY viewChanged)
    Q_PROPERTY(QVariantList tableItems READ tableItems NOTIFY tableItemsChanged)
    Q_PROPERTY(int rows READ rows NOTIFY viewChanged)
    Q_PROPERTY(int refreshingDay READ refreshingDay NOTIFY viewChanged)

public:
    explicit HomePageModel(QObject *parent = nullptr);
    ~HomePageModel() override;

    // Wiring for tests: the route parameters and the hooks.
    void setRouteParameters(const Json &parameters);
    HomePageHooks &hooks() { return m_hooks; }
    void setTimerIntervals(std::chrono::milliseconds foregroundPoll, std::chrono::milliseconds currentLesson);

    // The loads. fetchSaveTimetable renews the token after a failed load and repeats it once
    // with the same week or date.
    QCoro::Task<bool> fetchSaveTimetable();
    QCoro::Task<bool> fetchSaveTimetablenoRefresh();
    QCoro::Task<bool> fetchTimetableNoRefreshTimestamp();
    void updateCurrentLesson();

    // The controls' actions, awaitable for tests: whether the week load they ran succeeded; none
    // when they ran no load.
    QCoro::Task<bool> weekBackAction();
    QCoro::Task<bool> refreshAction();
    QCoro::Task<bool> weekForwardAction();
    QCoro::Task<std::optional<bool>> pullToRefreshAction(int day);
    QCoro::Task<> dateControlAction();
    QCoro::Task<std::optional<bool>> dateSheetClosed(std::optional<QDateTime> picked);

    // The start-up work after the first frame, one task at a time for tests, each giving its
    // outcome: the update check's answer, the first load's result, the foreground load's result.
    QCoro::Task<ApiCallResponse> runUpdateCheck();
    QCoro::Task<std::optional<bool>> firstLoadTourAndRating();
    void startForegroundPoll();
    void startCurrentLessonTimer();
    QCoro::Task<std::optional<bool>> foregroundTick();
    void currentLessonTick();

    // For the views; the kit's buttons stay busy until a returned action has ended.
    Q_INVOKABLE PendingAction *weekBack();
    Q_INVOKABLE PendingAction *refresh();
    Q_INVOKABLE PendingAction *weekForward();
    Q_INVOKABLE void openCafeteria();
    Q_INVOKABLE PendingAction *openDateSheet();
    Q_INVOKABLE void pullToRefresh(int day);
    Q_INVOKABLE void tapSlotLesson(int day, int slot, int which, qreal centreX, qreal centreY);
    Q_INVOKABLE void tapTableCell(int row, int column, qreal centreX, qreal centreY);
    Q_INVOKABLE void walkthroughSkipped();
    Q_INVOKABLE void walkthroughFinished();
    // Day tabs below a window width of 479, the week table from there up.
    Q_INVOKABLE bool isWideLayout(qreal windowWidth) const;

    bool hasTimetable() const { return m_hasTimetable; }
    bool isFirstLoading() const { return m_isFirstLoading; }
    bool walkthroughActive() const { return m_walkthroughActive; }
    // The shown tour, for the overlay; none under a test's own hooks.
    CoachMarkController *walkthroughController() const { return m_walkthroughController; }
    bool activeDayInSync() const { return m_activeDayInSync; }
    int tabBarCurrentIndex() const { return m_dayTabController->index(); }
    void setTabBarCurrentIndex(int index);
    VantorTabController *dayTabController() const { return m_dayTabController; }
    VantorDataTableController *landscapeTableController() const { return m_landscapeTableController; }
    NoPermissionComponentTimetableModel *noPermissionComponentTimetableModel() const {
        return m_noPermissionComponentTimetableModel;
    }
    QString dateLabel() const;
    // The cards of a day tab, Monday (0) to Friday (4).
    Q_INVOKABLE DaySlotsModel *dayModel(int day) const;
    QVariantList tableItems() const { return m_tableItems; }
    int rows() const { return m_rows; }
    int refreshingDay() const { return m_refreshingDay; }

    std::optional<qint64> forwardCount() const { return m_forwardCount; }
    std::optional<qint64> backwardCount() const { return m_backwardCount; }
    bool fetchByDate() const { return m_fetchByDate; }
    bool timersRunning() const;

    void dispose() override;

signals:
    void viewChanged();
    void tableItemsChanged();

protected:
    void contextSet() override;
    void routeValuesChanged() override;
    // Runs the start-up work after the first frame, once.
    void pageStarted() override;

private:
    // One week load: the given day's week, else the week of the counters.
    SharedLoad timetableLoad(std::optional<QDateTime> date);
    QCoro::Task<bool> stepAndLoad();
    void moveTabsToActiveDay();
    // Brings the lists in line with the stored week; once per store change.
    void followStore();
    void installDefaultHooks();
    // The tour: its shipped hooks, its start after the first load, its end when the page goes.
    void installTourHooks();
    void startWalkthrough();
    void dismissWalkthrough();
    // Ends both periodic timers; the page is going.
    void stopTimers();
    // Runs an action that nobody awaits; a failure ends it with a debug line.
    template <typename T> static void launch(QCoro::Task<T> task) {
        runGuarded(std::move(task), "Home page action");
    }

    HomePageHooks m_hooks;
    std::chrono::milliseconds m_foregroundInterval{5000};
    std::chrono::milliseconds m_currentLessonInterval{10000};

    // Route parameters.
    bool m_isLoaded = false;
    int m_rows = 11;
    std::optional<qint64> m_forwardPassed;
    std::optional<qint64> m_backwardPassed;

    std::optional<qint64> m_forwardCount = 0;
    std::optional<qint64> m_backwardCount = 0;
    bool m_fetchByDate = false;
    bool m_activeDayInSync = true;
    bool m_hasTimetable = true;
    bool m_isFirstLoading = false;
    bool m_walkthroughActive = false;
    QPointer<CoachMarkController> m_walkthroughController;
    QPointer<InstantTimer> m_foregroundTimer;
    QPointer<InstantTimer> m_currentLessonTimer;
    std::optional<QDateTime> m_pickedDate;

    VantorTabController *m_dayTabController;
    VantorDataTableController *m_landscapeTableController;
    QPointer<NoPermissionComponentTimetableModel> m_noPermissionComponentTimetableModel;
    std::array<DaySlotsModel *, 5> m_dayModels;
    QVariantList m_tableItems;
    Json m_shownLandscape; // the stored rows m_tableItems shows
    // The stored week the lists show, and its lessons as the current-lesson tick reads them.
    Json m_markedWeek;
    QList<MarkedLesson> m_markedLessons;
    int m_refreshingDay = -1;
    bool m_started = false;

    LoadSerial m_loadSerial = std::make_shared<quint64>(0);
};
