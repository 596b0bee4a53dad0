/*
 * Drives the semester editor through m_compatibilityStatus ("unknown", "no", "yes"). saveSemester
 * sends the pairing, with settled course weights only while the status is "yes". Success marks it
 * "yes", reloads the semester and goes to "SemesterNew". A 409 marks it "no" and opens the
 * compatibility dialog, whose result applyCourseWeights stores as "yes". Changing the partner or
 * the switch after a passed check drops those weights.
 */
#include "edit_semester_model.h"

#include "actions/shared_actions.h"
#include "actions/shared_write.h"
#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "custom_code/functions/json_list_functions.h"
#include "pages/grades/full_year_courses_edit/full_year_courses_dialog.h"
#include "pages/grades/grade_write_notices.h"
#include "pages/grades/grades_navigation.h"
#include "pages/shared/record_fields.h"
#include "vantor/json/json_value.h"
#include "vantor/kit/pending_action.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

namespace {

const QString unknown = u"unknown"_s;
const QString incompatible = u"no"_s;
const QString compatible = u"yes"_s;

} // namespace

EditSemesterModel::EditSemesterModel(QObject *parent)
    : StudentOnlyPageModel(u"EditSemesterWidget"_s, u"EditSemester"_s, parent) {
    // Connected once here, so every later partner change resets a passed check; the start value
    // set in showPartnerChoice is blocked from reaching it.
    connect(&m_partnerController, &ChangeNotifier::changed, this, [this] {
        forgetPassedCheck();
        emit changed();
    });
}

void EditSemesterModel::pageStarted() {
    m_semester = routeValue("$.semester");
    m_isFullYear = recordIsFullYear();
    // A record that is already a full year starts with its own period name as the year name and
    // the switch on.
    m_yearName = m_isFullYear ? figureText(m_semester, {"info", "periodName"}) : QString();
    if (m_isFullYear)
        showPartnerChoice();
    emit changed();
}

bool EditSemesterModel::hasSemester() const {
    const Json *flag = recordValue(m_semester, {"info", "isFullYear"});
    return flag && flag->is_boolean();
}

bool EditSemesterModel::recordIsFullYear() const {
    return recordFlag(m_semester, {"info", "isFullYear"});
}

QString EditSemesterModel::periodName() const {
    return figureText(m_semester, {"info", "periodName"});
}

QString EditSemesterModel::firstSemesterName() const {
    return recordIsFullYear() ? figureText(m_semester, {"info", "semester1Name"}) : periodName();
}

void EditSemesterModel::setIsFullYear(bool isFullYear) {
    // Setting the same value again keeps a passed check.
    if (isFullYear == m_isFullYear)
        return;
    m_isFullYear = isFullYear;
    forgetPassedCheck();
    if (m_isFullYear)
        showPartnerChoice();
    emit changed();
}

void EditSemesterModel::setYearName(const QString &yearName) {
    m_yearName = yearName;
    emit changed();
}

void EditSemesterModel::showPartnerChoice() {
    if (m_partnerShown)
        return;
    m_partnerShown = true;
    // Only a record already paired has a partner to preselect; otherwise the choice starts empty.
    const QString start = recordIsFullYear() ? figureText(m_semester, {"info", "semester2Name"}) : QString();
    const QSignalBlocker quiet(&m_partnerController);
    m_partnerController.setValue(start);
}

QStringList EditSemesterModel::partnerOptions() const {
    const Json *list = recordValue(m_semester, {"semesterList"});
    if (!list)
        return {};
    // A single value that is not a list still offers one option, its text form.
    if (!list->is_array())
        return {jsonTextForm(*list)};
    QStringList options;
    for (const Json &item : *list)
        options.append(jsonTextForm(item));
    return options;
}

std::optional<QString> EditSemesterModel::partnerSemester() const {
    if (!m_partnerShown)
        return std::nullopt;
    // Once shown, an unset choice reads as an empty text, not as none.
    return m_partnerController.value().value_or(QString());
}

QString EditSemesterModel::saveButtonLabel() const {
    const std::optional<QString> partner = partnerSemester();
    // A complete full-year form reads "Speichern" even after a refusal. The check label appears
    // only for an incomplete form or a non-full-year save after a 409.
    if (m_isFullYear && partner && !partner->isEmpty() && !m_yearName.isEmpty())
        return u"Speichern"_s;
    if (m_compatibilityStatus == incompatible)
        return u"Kompatibilität überprüfen"_s;
    return u"Speichern"_s;
}

void EditSemesterModel::forgetPassedCheck() {
    // A refusal ("no") stays, so the label keeps asking for a check.
    if (m_compatibilityStatus != compatible)
        return;
    m_compatibilityStatus = unknown;
    // Cleared together with the status so the two do not disagree.
    m_courseWeights = Json();
}

PendingAction *EditSemesterModel::save() {
    return PendingAction::start(saveSemester());
}

QCoro::Task<> EditSemesterModel::saveSemester() {
    if (accessDenied() || !hasSemester())
        co_return;
    log(u"EDIT_SEMESTER_KOMPATIBILITT_BERPRFEN_BTN"_s);
    log(u"Button_backend_call"_s);
    QPointer<EditSemesterModel> self(this);
    const AppContext services = context();
    const std::optional<Json> weights =
        m_compatibilityStatus == compatible ? std::optional<Json>(m_courseWeights) : std::nullopt;
    // Named locals: g++ 12 miscompiles temporaries inside a co_await expression.
    QCoro::Task<ApiCallResponse> request =
        writeWithRenewal(services, [services, fullYear = m_isFullYear, first = firstSemesterName(),
                                    partner = partnerSemester(), year = m_yearName, weights] {
            return EditSemesterCall::call(services.backend, services.appState->access(), fullYear, first,
                                          partner, year, QString(), weights);
        });
    const ApiCallResponse response = co_await std::move(request);
    if (!self)
        co_return;
    // Kept for settlePairs, which reads the mismatches from the refusal's body.
    m_editResponse = response;
    if (response.succeeded()) {
        log(u"Button_update_page_state"_s);
        m_compatibilityStatus = compatible;
        emit changed();
        log(u"Button_action_block"_s);
        // The list page reloads it again anyway; a failure here must not keep the user here.
        QCoro::Task<bool> reload = fetchSemester(services);
        co_await std::move(reload);
        if (!self)
            co_return;
        log(u"Button_navigate_to"_s);
        services.router->goNamed(u"SemesterNew"_s);
        co_return;
    }
    log(u"Button_show_snack_bar"_s);
    showPairingRefused(services.snackBars, response.statusCode);
    // Only a 409 moves the page to "no" and opens the dialog; other failures just show the notice.
    if (response.statusCode != 409) {
        emit changed();
        co_return;
    }
    log(u"Button_update_page_state"_s);
    m_compatibilityStatus = incompatible;
    emit changed();
    QCoro::Task<> settle = settlePairs();
    co_await std::move(settle);
}

QCoro::Task<> EditSemesterModel::settlePairs() {
    const std::optional<QString> partner = partnerSemester();
    // Pairs can only be checked against a partner; without one the notice has said enough.
    if (!partner || partner->isEmpty())
        co_return;
    log(u"Button_alert_dialog"_s);
    QPointer<EditSemesterModel> self(this);
    const Json *body =
        m_editResponse && m_editResponse->decodedBody ? &*m_editResponse->decodedBody : nullptr;
    // With no body or no "mismatches" key the dialog gets a null value.
    const Json *mismatches = body ? recordValue(*body, {"mismatches"}) : nullptr;
    QCoro::Task<std::optional<Json>> dialog = showFullYearCoursesDialog(
        context(), mismatches ? *mismatches : Json(), firstSemesterName(), *partner);
    const std::optional<Json> records = co_await std::move(dialog);
    // When the dialog yields nothing, the status stays "no".
    if (self && records)
        applyCourseWeights(*records);
}

void EditSemesterModel::applyCourseWeights(const Json &records) {
    log(u"_update_page_state"_s);
    m_courseWeights = jsonListToJson(records);
    m_compatibilityStatus = compatible;
    emit changed();
}

void EditSemesterModel::back() {
    backOrToGrades(context().router);
}
