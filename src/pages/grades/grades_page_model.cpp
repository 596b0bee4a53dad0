/*
 * Shared model of the grades pages. It reads the period summary and course list from the store and
 * feeds them to a CourseListModel wrapped by a VisibleCoursesModel. It also runs the grades load
 * through gradesLoad. contextSet must come first: it creates the no-permission card model and
 * connects the store's gradesChanged and sessionChanged to followStore. Route-argument changes
 * reach followStore too; it rebuilds the rows and emits viewChanged. Every load shares
 * m_loadSerial and m_runningLoads, so a newer load supersedes an older one and the busy mark spans
 * overlapping requests. Subclasses choose through virtuals whether loads mark the store, which
 * summary and list are shown and what follows a finished user load.
 */
#include "pages/grades/grades_page_model.h"

#include "actions/shared_actions.h"
#include "app_state.h"
#include "backend/notices/notice_kind.h"
#include "custom_code/functions/grade_functions.h"
#include "pages/shared/record_fields.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

using namespace Qt::StringLiterals;

GradesPageModel::GradesPageModel(QString elementType, QString screenName, GradesPageEvents events,
                                 QObject *parent)
    : PageModel(std::move(elementType), std::move(screenName), parent)
    , m_events(std::move(events))
    , m_courses(new CourseListModel(this))
    , m_visibleCourses(new VisibleCoursesModel(m_courses, this)) {
    // Arguments arrive after construction, so each change goes through the virtual
    // routeValuesChanged.
    connect(this, &PageModel::pageArgumentsChanged, this, [this] { routeValuesChanged(); });
}

GradesPageModel::~GradesPageModel() {
    dispose();
}

void GradesPageModel::contextSet() {
    // Created only once; repeated contextSet calls reuse it, and UniqueConnection below keeps each
    // store connection single.
    if (!m_noPermissionComponentModel) {
        m_noPermissionComponentModel =
            createNoPermissionComponentModel(context().router, context().analytics, this);
        emit servicesChanged();
    }
    connect(context().appState, &VTAppState::gradesChanged, this, &GradesPageModel::followStore,
            Qt::UniqueConnection);
    connect(context().appState, &VTAppState::sessionChanged, this, &GradesPageModel::followStore,
            Qt::UniqueConnection);
    // Shows what is already stored before any load has run.
    followStore();
}

void GradesPageModel::dispose() {
    if (m_noPermissionComponentModel)
        m_noPermissionComponentModel->dispose();
}

// --- Loads ---------------------------------------------------------------------------------------

QCoro::Task<bool> GradesPageModel::fetchGrades() {
    // A single attempt through loadOnce; renew and step stay empty here.
    GradesLoadOptions options{.marksRefreshing = marksRefreshing(),
                              .running = m_runningLoads,
                              .page = this,
                              .serial = m_loadSerial};
    const QPointer<GradesPageModel> self(this);
    // The page may be gone when the 404 arrives; the guard then skips the flag. Nothing in this
    // model sets m_hasGradeAccess back to true.
    options.denied = [self] {
        if (self) {
            self->m_hasGradeAccess = false;
            emit self->viewChanged();
        }
    };
    SharedLoad load = gradesLoad(context(), std::move(options));
    const LoadOutcome outcome = co_await loadOnce(std::move(load));
    co_return storedOrDenied(outcome);
}

QCoro::Task<LoadOutcome> GradesPageModel::updateGradesOutcome() {
    const QPointer<GradesPageModel> self(this);
    const AppContext context = PageModel::context();
    // Counts step calls, which come before the first attempt, the renewal and the repeat; 1 means
    // the first attempt alone settled the load.
    auto steps = std::make_shared<int>(0);
    GradesLoadOptions options{.marksRefreshing = marksRefreshing(),
                              .running = m_runningLoads,
                              .page = this,
                              .serial = m_loadSerial};
    options.denied = [self] {
        if (self) {
            self->m_hasGradeAccess = false;
            emit self->viewChanged();
        }
    };
    options.renew = m_renew ? m_renew : [context]() { return refreshToken(context); };
    options.step = [context, steps] {
        ++*steps;
        context.analytics->logFirebaseEvent(u"updateGrades_action_block"_s);
    };
    SharedLoad load = gradesLoad(context, std::move(options));
    const LoadOutcome outcome = co_await loadWithRenewal(std::move(load));
    // Failed or superseded loads return here without the extra notification and without loadEnded.
    if (!storedOrDenied(outcome))
        co_return outcome;
    // A first-try success gives 1 and one more store notification; a success after renewal and
    // repeat counts more and skips it.
    if (*steps == 1) {
        context.analytics->logFirebaseEvent(u"updateGrades_update_app_state"_s);
        context.appState->update([] {});
    }
    // loadEnded is a hook of the page, so it runs only while the page lives.
    if (self) {
        context.analytics->logFirebaseEvent(u"updateGrades_update_page_state"_s);
        self->loadEnded();
    }
    co_return outcome;
}

QCoro::Task<bool> GradesPageModel::updateGrades() {
    const LoadOutcome outcome = co_await updateGradesOutcome();
    co_return storedOrDenied(outcome);
}

QCoro::Task<std::optional<bool>> GradesPageModel::pullAction(bool compact) {
    const QPointer<GradesPageModel> self(this);
    const AppContext context = PageModel::context();
    log(m_events.pull.in(compact));
    log(u"ListView_action_block"_s);
    const LoadOutcome outcome = co_await updateGradesOutcome();
    // A superseded pull records no result and shows no notice.
    if (outcome == LoadOutcome::Superseded)
        co_return std::nullopt;
    const bool loaded = storedOrDenied(outcome);
    // Each layout's list keeps its own last result, read through wideListRefreshResult and
    // compactListRefreshResult.
    if (self)
        (compact ? self->m_compactListRefreshResult : self->m_wideListRefreshResult) = loaded;
    context.analytics->logFirebaseEvent(u"ListView_show_snack_bar"_s);
    if (context.snackBars)
        context.snackBars->show(
            loaded ? SnackBarService::Notice{u"Updated"_s, noticeColor(NoticeKind::Success), 4000}
                   : SnackBarService::Notice{u"Fehlgeschlagen"_s, noticeColor(NoticeKind::Failure), 4000});
    co_return loaded;
}

// --- Controls --------------------------------------------------------------------------------------

bool GradesPageModel::isCompactLayout(qreal width, qreal height) {
    // Both sides must be small: 900 by 600 counts as wide, 900 by 400 as compact.
    return width < 1000 && height < 500;
}

void GradesPageModel::openCourse(int shownRow) {
    // shownRow is a position in the visible list; courseRow turns it into a row of m_courses.
    m_courses->open(context(), m_visibleCourses->courseRow(shownRow));
}

PendingAction *GradesPageModel::pullToRefresh(bool compact) {
    return PendingAction::start(withoutResult(pullAction(compact)));
}

void GradesPageModel::sort(bool compact) {
    log(m_events.sort.in(compact));
    log(u"Row_update_page_state"_s);
    // (false, false) → (false, true) → (true, false) → (true, true) → (false, false)
    m_sortByAverage = m_sortByAverage != m_sortReversed;
    m_sortReversed = !m_sortReversed;
    emit viewChanged();
    log(u"Row_update_app_state"_s);
    VTAppState &state = *context().appState;
    // A copy of the stored list is sorted with the new state and written back, so the rows come
    // from the store rather than being sorted here.
    Json sorted = state.Grades();
    sortListByStringOrNumber(sorted, m_sortReversed, m_sortByAverage);
    // Told to the area: a grades page beneath this one (opened from the semester list) shows the
    // same list.
    state.update([&state, &sorted] { state.setGrades(std::move(sorted)); });
}

void GradesPageModel::toggleHiding(bool compact) {
    // The event logged is the one for the control tapped: the hide event while courses show, the
    // show event while they are hidden.
    const bool hiding = hidesCoursesWithoutAverage();
    log((hiding ? m_events.show : m_events.hide).in(compact));
    log(u"Icon_update_app_state"_s);
    VTAppState &state = *context().appState;
    state.update([&state, hiding] { state.setIsNoGradeInvisible(!hiding); });
}

void GradesPageModel::openSemesters(bool compact) {
    log(m_events.semesterList.in(compact));
    log(u"Icon_navigate_to"_s);
    if (context().router)
        context().router->pushNamed(u"SemesterNew"_s);
}

// --- What the views show ---------------------------------------------------------------------------

QString GradesPageModel::sortIcon() const {
    // One icon for each of the four sort states of the cycle in sort.
    if (m_sortByAverage)
        return m_sortReversed ? u"\uf163"_s : u"\uf162"_s;
    return m_sortReversed ? u"\uf15e"_s : u"\uf15d"_s;
}

bool GradesPageModel::hidesCoursesWithoutAverage() const {
    // Without a store the answer is false, so no course is hidden.
    return context().appState && context().appState->isNoGradeInvisible();
}

QString GradesPageModel::eyeIcon() const {
    return hidesCoursesWithoutAverage() ? u"\uf070"_s : u"\uf06e"_s;
}

bool GradesPageModel::showSemesterList() const {
    // No store or parental mode hides the semester list; virtual, so a page may decide otherwise.
    return context().appState && !context().appState->isParentalMode();
}

QString GradesPageModel::periodName() const {
    // A missing or null key shows the text null, as figureText gives it.
    return figureText(summary(), {"periodName"});
}

QString GradesPageModel::average() const {
    return figureText(summary(), {"average"});
}

QColor GradesPageModel::averageColor() const {
    // Any non-null value counts as present, so an isAverageEnough of false still gives the present
    // colour.
    return QColor::fromRgba(presenceColor(presenceFlag(summary(), {"isAverageEnough"})));
}

QString GradesPageModel::plusPoints() const {
    return figureText(summary(), {"plusPoints"});
}

QColor GradesPageModel::plusPointsColor() const {
    return QColor::fromRgba(presenceColor(presenceFlag(summary(), {"isPlusPointsPositive"})));
}

const Json &GradesPageModel::summary() const {
    // A static null stands in before the store is set, so the returned reference stays valid.
    static const Json none;
    return context().appState ? context().appState->GradeInfo() : none;
}

const Json &GradesPageModel::shownCourses() const {
    return context().appState->Grades();
}

CourseRowTarget GradesPageModel::rowTarget() const {
    // Rows pass on the summary's periodId.
    return {wholeNumberAt(summary(), {"periodId"}), false};
}

void GradesPageModel::followStore() {
    // Called from contextSet, the store's signals and route changes; before a store is set it does
    // nothing.
    if (!context().appState)
        return;
    m_courses->setTarget(rowTarget());
    m_courses->setCourses(shownCourses(), hidesCoursesWithoutAverage());
    emit viewChanged();
}
