/*
 * Holds the course editor's form state. pageStarted copies the route's course into four editable
 * fields once, and the setters filter typed text. saveAction sends the fields with the course id
 * and the route's period through writeWithRenewal. On success it pushes "Grades", on failure it
 * shows a snack bar. A QPointer guards the model because the page can close while the request
 * runs.
 */
#include "edit_course_model.h"

#include "actions/shared_write.h"
#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "pages/grades/grade_write_notices.h"
#include "pages/grades/grades_navigation.h"
#include "pages/shared/record_fields.h"
#include "vantor/input_filter.h"
#include "vantor/json/json_field.h"
#include "vantor/kit/pending_action.h"
#include "vantor/nav/vt_router.h"
#include "vantor/number_text.h"

using namespace Qt::StringLiterals;

namespace {

// A whole number, or a text holding one (the demonstration course carries its id as text);
// anything else is sent as null.
std::optional<qint64> courseIdOf(const Json &course) {
    const Json id = getJsonField(course, "$.courseId");
    if (id.is_number_integer())
        return id.get<qint64>();
    // A text id is parsed rather than sent as text.
    if (id.is_string())
        return readWholeNumber(QString::fromStdString(id.get<std::string>()));
    return std::nullopt;
}

} // namespace

EditCourseModel::EditCourseModel(QObject *parent)
    : StudentOnlyPageModel(u"EditCourseWidget"_s, u"EditCourse"_s, parent) {}

void EditCourseModel::pageStarted() {
    // Start texts are the stored values' text forms, unfiltered ("null" for a missing one).
    m_course = routeValue("$.subject");
    m_name = figureText(m_course, {"courseName"});
    m_shortName = figureText(m_course, {"courseShort"});
    m_weight = figureText(m_course, {"info", "weight"});
    m_counts = recordFlag(m_course, {"courseCounts"});
    emit changed();
}

void EditCourseModel::setName(const QString &name) {
    m_name = name;
    emit changed();
}

void EditCourseModel::setShortName(const QString &shortName) {
    // The filter sees both the old and the new text, which lets it refuse a too-long entry by
    // keeping the old one.
    m_shortName = InputFilter::maxLength(shortNameMaxLength).filter(m_shortName, shortName);
    emit changed();
}

void EditCourseModel::setWeight(const QString &weight) {
    m_weight = InputFilter::decimalNumber(InputFilter::Refusal::EmptiesField).filter(m_weight, weight);
    emit changed();
}

void EditCourseModel::setCounts(bool counts) {
    m_counts = counts;
    emit changed();
}

bool EditCourseModel::hasCourse() const {
    return m_course.is_object() && getJsonField(m_course, "$.courseCounts").is_boolean();
}

PendingAction *EditCourseModel::save() {
    return PendingAction::start(saveAction());
}

QCoro::Task<> EditCourseModel::saveAction() {
    // Nothing is sent, logged or shown for a denied user or a missing course.
    if (accessDenied() || !hasCourse())
        co_return;
    log(u"EDIT_COURSE_PAGE_SPEICHERN_BTN_ON_TAP"_s);
    log(u"Button_backend_call"_s);
    QPointer<EditCourseModel> self(this);
    const AppContext services = context();
    const Json periodId = routeValue("$.periodId");
    // A period that is not a whole number is sent as none, not as zero.
    const OptionalNumber period =
        periodId.is_number_integer() ? OptionalNumber(periodId.get<qint64>()) : std::nullopt;
    const OptionalNumber courseId = courseIdOf(m_course);
    // Copied into locals so the request lambda captures values rather than this.
    const OptionalText name = m_name;
    const OptionalText shortName = m_shortName;
    const OptionalText weight = m_weight;
    const OptionalFlag counts = m_counts;
    // Named locals: g++ 12 miscompiles temporaries inside a co_await expression.
    QCoro::Task<ApiCallResponse> request = writeWithRenewal(services, [=] {
        return EditCourseCall::call(services.backend, services.appState->access(), name, courseId, period,
                                    weight, counts, shortName);
    });
    const ApiCallResponse response = co_await std::move(request);
    // A page closed meanwhile shows nothing and navigates nowhere.
    if (!self)
        co_return;
    if (response.succeeded()) {
        log(u"Button_navigate_to"_s);
        // Pushed, not popped: the grades page opens anew.
        services.router->pushNamed(u"Grades"_s);
    } else {
        log(u"Button_show_snack_bar"_s);
        showWriteFailed(services.snackBars);
    }
    // Refreshes bindings whichever branch ran.
    emit changed();
}

void EditCourseModel::back() {
    backOrToGrades(context().router);
}
