#include "home_page/home_page_model.h"

#include "actions/shared_actions.h"
#include "app_state.h"
#include "custom_code/functions/timetable_functions.h"
#include "home_page/home_page_rows.h"
#include "home_page/timetable_answer.h"
#include "pages/cafeteria/cafeteria_component/lunch_menu_dialog.h"
#include "pages/pages.h"
#include "vantor/nav/page_arguments.h"
#include "vantor/nav/vt_router.h"
#include "vantor/vantor_util.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

std::optional<qint64> wholeNumber(const Json &parameters, const char *key) {
    const auto it = parameters.is_object() ? parameters.find(key) : parameters.end();
    if (it == parameters.end() || !it->is_number_integer())
        return std::nullopt;
    return it->get<qint64>();
}

} // namespace

HomePageModel::HomePageModel(QObject *parent)
    : PageModel(u"HomePageWidget"_s, u"HomePage"_s, parent)
    , m_dayTabController(new VantorTabController(5, 0, this))
    , m_landscapeTableController(new VantorDataTableController(this)) {
    for (DaySlotsModel *&day : m_dayModels)
        day = new DaySlotsModel(this);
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
    connect(context().appState, &VTAppState::timetableChanged, this, &HomePageModel::followStore,
            Qt::UniqueConnection);
    connect(context().appState, &VTAppState::sessionChanged, this, &HomePageModel::followStore,
            Qt::UniqueConnection);
    logScreenView();
    followStore();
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
    followStore();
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
    installTourHooks();
}

void HomePageModel::dispose() {
    dismissWalkthrough();
    stopTimers();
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

DaySlotsModel *HomePageModel::dayModel(int day) const {
    return m_dayModels.at(size_t(dayTabIndex(day)));
}

void HomePageModel::followStore() {
    if (!context().appState)
        return;
    const Json &week = context().appState->TimetableResponse();
    for (int day = 0; day < 5; ++day)
        m_dayModels[size_t(day)]->setRows(portraitDayList(week, day));
    m_markedWeek = week;
    m_markedLessons = markedLessons(week);
    const Json &rows = context().appState->TimetableLandscape();
    if (rows != m_shownLandscape) {
        m_shownLandscape = rows;
        m_tableItems = landscapeTableItems(rows, this);
        emit tableItemsChanged();
    }
    emit viewChanged();
}
