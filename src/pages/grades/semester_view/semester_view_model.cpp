/*
 * Shows one semester record taken from the route value "semesterCourses". Each change of route
 * values rereads the record, gives the course list the semester's period id and rebuilds the rows.
 * The rows are rebuilt again whenever the store reports new grades, hiding courses by the store's
 * no-grade setting. The getters read fields of the kept record, and each one is signalled through
 * changed.
 */
#include "semester_view_model.h"

#include "app_state.h"
#include "pages/grades/grades_navigation.h"
#include "pages/shared/record_fields.h"

using namespace Qt::StringLiterals;

SemesterViewModel::SemesterViewModel(QObject *parent)
    : PageModel(u"SemesterViewWidget"_s, u"SemesterView"_s, parent)
    , m_courses(new CourseListModel(this))
    , m_visibleCourses(new VisibleCoursesModel(m_courses, this)) {
    // Arguments handed over after construction reread the record the same way contextSet does.
    connect(this, &PageModel::pageArgumentsChanged, this, [this] { routeValuesChanged(); });
}

void SemesterViewModel::contextSet() {
    // UniqueConnection keeps a repeated context from connecting twice, so one grades change
    // rebuilds the rows once.
    connect(context().appState, &VTAppState::gradesChanged, this, &SemesterViewModel::showRows,
            Qt::UniqueConnection);
    routeValuesChanged();
}

void SemesterViewModel::routeValuesChanged() {
    m_semester = routeValue("$.semesterCourses");
    m_courses->setTarget({wholeNumberAt(m_semester, {"info", "periodId"}), false});
    showRows();
}

void SemesterViewModel::showRows() {
    const Json *data = recordValue(m_semester, {"data"});
    // Without an app state, courses are not hidden.
    const bool hiding = context().appState && context().appState->isNoGradeInvisible();
    // A record without "data" gives an empty course list instead of keeping the old rows.
    m_courses->setCourses(data ? listOrEmpty(*data) : listOrEmpty(Json()), hiding);
    emit changed();
}

QString SemesterViewModel::periodName() const {
    // Only the name checks hasSemester; the other getters hand whatever record is held straight to
    // figureText.
    return hasSemester() ? figureText(m_semester, {"info", "periodName"}) : QString();
}

QString SemesterViewModel::average() const {
    return figureText(m_semester, {"info", "average"});
}

QColor SemesterViewModel::averageColor() const {
    return QColor::fromRgba(presenceColor(presenceFlag(m_semester, {"info", "isAverageEnough"})));
}

QString SemesterViewModel::plusPoints() const {
    return figureText(m_semester, {"info", "plusPoints"});
}

QColor SemesterViewModel::plusPointsColor() const {
    return QColor::fromRgba(presenceColor(presenceFlag(m_semester, {"info", "isPlusPointsPositive"})));
}

void SemesterViewModel::openCourse(int shownRow) {
    // shownRow counts the filtered rows; courseRow maps it back to the full list before the course
    // is opened.
    m_courses->open(context(), m_visibleCourses->courseRow(shownRow));
}

void SemesterViewModel::back() {
    backOrToGrades(context().router);
}
