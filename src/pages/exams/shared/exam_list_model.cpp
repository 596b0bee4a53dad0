/*
 * Drives an exam list page from the course JSON in its route arguments. The figures are read from
 * that course on demand, and the cards model is refilled whenever the arguments change. The
 * controls log the subclass's event names, and the writing ones check canWrite first. They go to
 * course editing, exam adding or viewing, or open the calculator sheet or the action popup,
 * passing exams as JSON text and the semester flag the subclass hands on.
 */
#include "exam_list_model.h"

#include "app_state.h"
#include "custom_code/functions/json_list_functions.h"
#include "exam_navigation.h"
#include "pages/pages.h"
#include "pages/shared/record_fields.h"
#include "vantor/json/json_field.h"
#include "vantor/kit/pending_action.h"
#include "vantor/nav/vt_router.h"

#include <algorithm>

using namespace Qt::StringLiterals;

ExamListModel::ExamListModel(QString elementType, QString screenName, ExamListEvents events, QObject *parent)
    : PageModel(std::move(elementType), std::move(screenName), parent)
    , m_events(std::move(events)) {
    // New or changed route arguments refill the cards and notify every property.
    connect(this, &PageModel::pageArgumentsChanged, this, &ExamListModel::routeValuesChanged);
}

bool ExamListModel::isWideLayout(qreal windowWidth, qreal windowHeight) const {
    // Only a window that is both narrow and low gets the narrow layout: 800×600 is wide because of
    // its height, 800×400 is narrow.
    return windowWidth > 1000 || windowHeight > 500;
}

void ExamListModel::contextSet() {
    // UniqueConnection keeps a repeated contextSet from connecting twice; a session change
    // re-emits changed, so canWrite, which reads the parental mode, is read again.
    connect(context().appState, &VTAppState::sessionChanged, this, &PageModel::changed, Qt::UniqueConnection);
    emit changed();
}

void ExamListModel::routeValuesChanged() {
    m_exams.setCourse(course());
    emit changed();
}

bool ExamListModel::hasCourse() const {
    // Any course value that is not an object, including a missing one, counts as no course.
    return course().is_object();
}

QString ExamListModel::courseName() const {
    return filledFigureTextOrDashes(course(), {"courseName"});
}

QString ExamListModel::average() const {
    return filledFigureTextOrDashes(course(), {"info", "average"});
}

QColor ExamListModel::averageColor() const {
    return QColor::fromRgba(presenceColor(presenceFlag(course(), {"info", "isAverageEnough"})));
}

QString ExamListModel::plusPoints() const {
    return filledFigureTextOrDashes(course(), {"info", "plusPoints"});
}

QColor ExamListModel::plusPointsColor() const {
    return QColor::fromRgba(presenceColor(presenceFlag(course(), {"info", "isPlusPointsPositive"})));
}

bool ExamListModel::showsCalculator() const {
    const Json grades = getJsonField(course(), "$.grades");
    // At least one object element is needed: grades [1, {}] shows the calculator, while [] or [1,
    // 2] do not.
    return grades.is_array() &&
           std::any_of(grades.begin(), grades.end(), [](const Json &e) { return e.is_object(); });
}

bool ExamListModel::canWrite() const {
    // Without an app state, writing is not allowed.
    return context().appState && !context().appState->isParentalMode();
}

void ExamListModel::editCourse() {
    if (!canWrite())
        return;
    log(m_events.editCourse);
    log(u"IconButton_navigate_to"_s);
    QMap<QString, QString> query;
    // A page without a course opens the editor with no "subject".
    if (hasCourse())
        query.insert(u"subject"_s, writeJsonText(course()));
    const Json periodId = routeValue("$.periodId");
    // Only an integer id is passed: 3 becomes "3", while the text "3" or 3.5 is left out.
    if (periodId.is_number_integer())
        query.insert(u"periodId"_s, jsonTextForm(periodId));
    context().router->pushNamed(u"EditCourse"_s, query);
}

PendingAction *ExamListModel::openCalculator() {
    return PendingAction::start(calculatorAction());
}

QCoro::Task<> ExamListModel::calculatorAction() {
    log(m_events.calculator);
    log(u"Button_bottom_sheet"_s);
    // The figures are copied once when the sheet opens, so the sheet keeps these numbers even if
    // the course changes while it is open.
    const Json record = course();
    const QVariantMap figures{
        {u"average"_s, jsonToDouble(getJsonField(record, "$.info.average"))},
        {u"averageCounter"_s, jsonToDouble(getJsonField(record, "$.info.averageCounter"))},
        {u"weightAverage"_s, jsonToDouble(getJsonField(record, "$.info.weightAverage"))}};
    // Awaited, so the PendingAction runs until the sheet closes; the sheet's answer is not used.
    co_await context().router->showBottomSheet(pageView(u"GradeCalculatorWidget"_s), figures);
}

void ExamListModel::addExam() {
    if (!canWrite())
        return;
    log(m_events.addExam);
    log(u"Button_navigate_to"_s);
    QMap<QString, QString> query;
    const Json courseId = getJsonField(course(), "$.courseId");
    // Any courseId that is not null is passed in its text form, whatever its JSON type.
    if (!courseId.is_null())
        query.insert(u"courseId"_s, jsonTextForm(courseId));
    // The flag goes as the text "true" or "false", and is left out entirely when the subclass
    // hands on none.
    if (const std::optional<bool> semester = handedOnSemester())
        query.insert(u"isSemester"_s, *semester ? u"true"_s : u"false"_s);
    context().router->pushNamed(u"AddExam"_s, query);
}

void ExamListModel::openExam(int row) {
    // Checked here because ExamCardsModel::exam does not check the row.
    if (row < 0 || row >= m_exams.rowCount())
        return;
    log(m_events.cardTap);
    log(u"listContainer_navigate_to"_s);
    context().router->pushNamed(u"ViewExam"_s, examQuery(m_exams.exam(row), handedOnSemester()));
}

void ExamListModel::showActions(int row, QPointF anchor) {
    if (row < 0 || row >= m_exams.rowCount())
        return;
    // The long-press event is logged even for parents, who then get no popup.
    log(m_events.cardLongPress);
    if (!canWrite())
        return;
    log(u"listContainer_alert_dialog"_s);
    const Json &exam = m_exams.exam(row);
    // The popup gets the title as the card shows it and the whole exam as JSON text; anchor places
    // it.
    QVariantMap properties{{u"title"_s, figureText(exam, {"title"})},
                           {u"exam"_s, writeJsonText(exam)},
                           {u"anchorPoint"_s, anchor}};
    if (const std::optional<bool> semester = handedOnSemester())
        properties.insert(u"isSemester"_s, *semester);
    context().router->showDialog(pageView(u"ExamDropdownWidget"_s), properties, true);
}
