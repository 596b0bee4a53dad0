/*
 * Drives the grades tab on top of GradesPageModel and picks its mode from the route's arguments.
 * In live mode it shows the current period, loaded on first start. In semester mode it shows a
 * read-only past semester whose courses and info come from the arguments. readRouteValues runs
 * before the base class sets up, because the summary, shownCourses and showSemesterList overrides
 * read the mode it sets. firstLoad raises the loading state, loadEnded clears it, and viewChanged
 * re-notifies the view each time.
 */
#include "pages/grades/grades/grades_model.h"

#include "app_state.h"
#include "custom_code/functions/grade_functions.h"
#include "pages/grades/grades_navigation.h"
#include "pages/shared/record_fields.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

GradesModel::GradesModel(QObject *parent)
    : GradesPageModel(
          u"GradesWidget"_s, u"Grades"_s,
          {.pull = {u"GRADES_ListView_o6jyz26a_ON_PULL_TO_REFR"_s,
                    u"GRADES_ListView_ax0wn9jl_ON_PULL_TO_REFR"_s},
           .sort = {u"GRADES_PAGE_Row_kan0bi42_ON_TAP"_s, u"GRADES_PAGE_Row_o8hf8r88_ON_TAP"_s},
           .hide = {u"GRADES_PAGE_Icon_ur8ic4h4_ON_TAP"_s, u"GRADES_PAGE_Icon_shck4dls_ON_TAP"_s},
           .show = {u"GRADES_PAGE_Icon_mvisgmt9_ON_TAP"_s, u"GRADES_PAGE_Icon_deaejfdj_ON_TAP"_s},
           .semesterList = {u"GRADES_PAGE_Icon_jdf91vjd_ON_TAP"_s, u"GRADES_PAGE_Icon_bhpcr594_ON_TAP"_s}},
          parent) {}

void GradesModel::routeValuesChanged() {
    // New route values can switch the mode, so they are read again before following the store.
    readRouteValues();
    followStore();
}

void GradesModel::contextSet() {
    // The route values are read before the base contextSet, so anything it reads through the
    // overrides already sees the right mode.
    readRouteValues();
    GradesPageModel::contextSet();
    logScreenView();
}

void GradesModel::readRouteValues() {
    const Json arguments = pageArguments() ? pageArguments()->json() : Json::object();
    // semesterCourses is taken only when the flag is true and the arguments are an object, so
    // {"semesterCourses": …} without the flag stays in live mode.
    m_isSemester = recordFlag(arguments, {"isSemester"});
    m_semester = m_isSemester && arguments.is_object() && arguments.contains("semesterCourses")
                     ? arguments.at("semesterCourses")
                     : Json();
    const Json *data = recordValue(m_semester, {"data"});
    // A semester without a "data" field leaves m_semesterCourses null.
    m_semesterCourses = data ? *data : Json();
}

// --- Start and loads -----------------------------------------------------------------------------

void GradesModel::pageStarted() {
    // The guard keeps a second start from loading again.
    if (m_started)
        return;
    m_started = true;
    runGuarded(firstLoad(), "Grades page action");
}

QCoro::Task<std::optional<bool>> GradesModel::firstLoad() {
    log(u"GRADES_PAGE_Grades_ON_INIT_STATE"_s);
    // Semester mode loads nothing, because its data already came with the route.
    if (m_isSemester)
        co_return std::nullopt;
    // The page may be closed while updateGrades runs, so self is checked before this model is
    // touched afterwards.
    const QPointer<GradesModel> self(this);
    log(u"Grades_update_page_state"_s);
    m_isLoading = true;
    emit viewChanged();
    log(u"Grades_action_block"_s);
    const bool loaded = co_await updateGrades();
    if (self) {
        log(u"Grades_update_page_state"_s);
        emit viewChanged();
    }
    co_return loaded;
}

void GradesModel::loadEnded() {
    m_isLoading = false;
    emit viewChanged();
}

QCoro::Task<bool> GradesModel::refreshAction() {
    const QPointer<GradesModel> self(this);
    log(u"GRADES_PAGE_replay_ICN_ON_TAP"_s);
    log(u"IconButton_action_block"_s);
    const bool loaded = co_await updateGrades();
    if (self)
        emit viewChanged();
    co_return loaded;
}

// --- Controls --------------------------------------------------------------------------------------

PendingAction *GradesModel::refresh() {
    return PendingAction::start(withoutResult(refreshAction()));
}

void GradesModel::openSemesterSettings() {
    // This guard runs the same returnCurrentSemester check, so the dereference of current below is
    // reached only with a value.
    if (!showSemesterSettings())
        return;
    const std::optional<Json> current = returnCurrentSemester(context().appState->semester());
    log(u"GRADES_PAGE_Icon_wp93j3do_ON_TAP"_s);
    log(u"Icon_navigate_to"_s);
    if (context().router)
        context().router->pushNamed(u"EditSemester"_s, {{u"semester"_s, writeJsonText(*current)}});
}

void GradesModel::back() {
    log(u"GRADES_PAGE_Icon_j3x8dz2i_ON_TAP"_s);
    log(u"Icon_close_dialog_drawer_etc"_s);
    backOrToGrades(context().router);
}

// --- What the view shows ---------------------------------------------------------------------------

const Json &GradesModel::summary() const {
    // The static null Json lets this method return a reference even when the semester has no
    // "info".
    static const Json none;
    if (m_isSemester) {
        const Json *info = recordValue(m_semester, {"info"});
        return info ? *info : none;
    }
    return GradesPageModel::summary();
}

QString GradesModel::courseCount() const {
    if (m_isSemester || !context().appState)
        return u"--"_s;
    return QString::number(countIntegerAverages(context().appState->Grades()));
}

bool GradesModel::isRefreshing() const {
    return context().appState && context().appState->isRefreshingGrade();
}

bool GradesModel::showSemesterList() const {
    return !m_isSemester && GradesPageModel::showSemesterList();
}

bool GradesModel::showSemesterSettings() const {
    return showSemesterList() && context().appState &&
           returnCurrentSemester(context().appState->semester()).has_value();
}

const Json &GradesModel::shownCourses() const {
    return m_isSemester ? m_semesterCourses : GradesPageModel::shownCourses();
}

CourseRowTarget GradesModel::rowTarget() const {
    // Rows open with the summary's periodId and whether the page is in semester mode.
    return {wholeNumberAt(summary(), {"periodId"}), m_isSemester};
}
