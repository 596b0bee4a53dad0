/*
 * Backs the read-only exam page. Every property is recomputed on demand from the route's "grade"
 * value, so the model keeps no exam state and only re-signals changed when page arguments, route
 * values or the session change. Edit and delete check canWrite, log their taps, and hand the exam
 * with the route's "isSemester" to the editor route or the delete dialog.
 */
#include "view_exam_model.h"

#include "app_state.h"
#include "exam_navigation.h"
#include "pages/shared/record_fields.h"
#include "vantor/kit/pending_action.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

ViewExamModel::ViewExamModel(QObject *parent)
    : PageModel(u"ViewExamWidget"_s, u"ViewExam"_s, parent) {
    // Properties read the route, so new arguments must refresh every binding.
    connect(this, &PageModel::pageArgumentsChanged, this, &PageModel::changed);
}

void ViewExamModel::contextSet() {
    // UniqueConnection keeps a repeated context hand-over from connecting twice; a session change
    // can switch parental mode, which canWrite reads.
    connect(context().appState, &VTAppState::sessionChanged, this, &PageModel::changed, Qt::UniqueConnection);
    emit changed();
}

bool ViewExamModel::hasExam() const {
    return exam().is_object();
}

QString ViewExamModel::title() const {
    return figureText(exam(), {"title"});
}

QString ViewExamModel::value() const {
    return figureText(exam(), {"value"});
}

QString ViewExamModel::date() const {
    return figureText(exam(), {"date"});
}

QString ViewExamModel::weight() const {
    return figureText(exam(), {"gradeWeight"});
}

QString ViewExamModel::countsText() const {
    return recordFlag(exam(), {"isGradeStroked"}) ? u"Nein"_s : u"Ja"_s;
}

QColor ViewExamModel::countsColor() const {
    // Inverted so that a counting exam, one not stroked, gets the set colour.
    return QColor::fromRgba(presenceColor(!recordFlag(exam(), {"isGradeStroked"})));
}

bool ViewExamModel::passed() const {
    return presenceFlag(exam(), {"isPlusPointsPositive"});
}

QString ViewExamModel::statusText() const {
    return passed() ? u"Bestanden"_s : u"Nicht Bestanden"_s;
}

QColor ViewExamModel::statusColor() const {
    return QColor::fromRgba(passed() ? 0xFF39D2C0 : 0xFFCE035F);
}

bool ViewExamModel::hasNotes() const {
    return presenceFlag(exam(), {"notes"});
}

QString ViewExamModel::notes() const {
    return figureText(exam(), {"notes"});
}

bool ViewExamModel::canWrite() const {
    return hasExam() && context().appState && !context().appState->isParentalMode();
}

void ViewExamModel::back() {
    log(u"VIEW_EXAM_PAGE_arrow_back_ICN_ON_TAP"_s);
    log(u"IconButton_close_dialog_drawer_etc"_s);
    context().router->safePop();
}

void ViewExamModel::edit() {
    // Returns without logging for parents or when there is no exam.
    if (!canWrite())
        return;
    log(u"VIEW_EXAM_PAGE_edit_ICN_ON_TAP"_s);
    log(u"IconButton_navigate_to"_s);
    context().router->pushNamed(u"EditExam"_s, examQuery(exam(), semesterFlag(routeValue("$.isSemester"))));
}

PendingAction *ViewExamModel::remove() {
    return PendingAction::start(removeAction());
}

QCoro::Task<> ViewExamModel::removeAction() {
    if (!canWrite())
        co_return;
    log(u"VIEW_EXAM_PAGE_trash_ICN_ON_TAP"_s);
    log(u"IconButton_alert_dialog"_s);
    co_await showExamDeleteDialog(context(), exam(), semesterFlag(routeValue("$.isSemester")));
}
