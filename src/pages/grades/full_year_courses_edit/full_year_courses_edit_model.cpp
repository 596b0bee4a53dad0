/*
 * Runs the compatibility dialog: pageStarted builds one row model per mismatching pair,
 * firstFrameShown copies the pairs into m_courses and has every row report, and onPairChanged
 * replaces that pair's entry by index. checkCompatibility flushes held-back typing, sends
 * m_courses to the backend, and on success closes the dialog with those records; otherwise it
 * shows a refusal notice. Order matters: m_courses must be filled before rows report, or
 * updateCoursePropertiesAtIndex drops their records as out of range.
 */
#include "full_year_courses_edit_model.h"

#include "actions/shared_write.h"
#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "backend/notices/notice_kind.h"
#include "full_year_course_edit_model.h"
#include "pages/grades/grade_write_notices.h"
#include "pages/shared/record_fields.h"
#include "vantor/json/json_field.h"
#include "vantor/kit/pending_action.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int compatibleNoticeMs = 4000;

} // namespace

FullYearCoursesEditModel::FullYearCoursesEditModel(QObject *parent)
    : PageModel(u"FullYearCoursesEditWidget"_s, QString(), parent) {}

void FullYearCoursesEditModel::contextSet() {
    // UniqueConnection keeps a repeated context set from connecting twice; a session change
    // re-notifies so that writeDenied is read again.
    connect(context().appState, &VTAppState::sessionChanged, this, &PageModel::changed, Qt::UniqueConnection);
    emit changed();
}

QString FullYearCoursesEditModel::mismatchesText() const {
    return writeJsonText(m_mismatches);
}

void FullYearCoursesEditModel::setMismatchesText(const QString &text) {
    // Unparseable text leaves a null Json rather than keeping the previous pairs.
    m_mismatches = parseJson(text.toUtf8()).value_or(Json());
    emit changed();
}

void FullYearCoursesEditModel::setSemesterNames(const QString &semester1Name, const QString &semester2Name) {
    m_semester1Name = semester1Name;
    m_semester2Name = semester2Name;
    emit changed();
}

bool FullYearCoursesEditModel::writeDenied() const {
    return context().appState && context().appState->isParentalMode();
}

void FullYearCoursesEditModel::pageStarted() {
    // The rows exist from the first frame on; they report only after it.
    QList<FullYearCourseEditModel *> rows;
    const Json &pairs = listOrEmpty(m_mismatches);
    for (size_t i = 0; i < pairs.size(); ++i) {
        const int index = int(i);
        // Each row captures its own index, so its reports land on the matching entry of m_courses.
        // The row is parented to this model and is destroyed with it.
        auto *row = new FullYearCourseEditModel(
            getJsonField(pairs.at(i), "$[0]"), getJsonField(pairs.at(i), "$[1]"),
            [this, index](const Json &record) { onPairChanged(index, record); }, this);
        row->setContext(context());
        rows.append(row);
    }
    m_rows.setRows(rows);
}

void FullYearCoursesEditModel::firstFrameShown() {
    // This runs only once, because a second call would reset m_courses through loadMismatchPairs
    // and undo the rows' reports.
    if (m_loaded)
        return;
    loadMismatchPairs();
    for (const QPointer<FullYearCourseEditModel> &row : m_rows.rows())
        if (row)
            row->reportInitialPair();
    emit changed();
}

void FullYearCoursesEditModel::loadMismatchPairs() {
    m_loaded = true;
    log(u"FULL_YEAR_COURSES_EDIT_FullYearCoursesEd"_s);
    m_courses = Json::array();
    for (const Json &pair : listOrEmpty(m_mismatches)) {
        log(u"FullYearCoursesEdit_update_component_sta"_s);
        m_courses.push_back(pair);
        emit changed();
    }
}

Json FullYearCoursesEditModel::updateCoursePropertiesAtIndex(
    int index, const std::function<Json(const Json &)> &update) {
    // An out-of-range index, such as 3 with two entries, changes nothing and gives a null Json.
    if (index < 0 || size_t(index) >= m_courses.size())
        return Json();
    m_courses[size_t(index)] = update(m_courses.at(size_t(index)));
    return m_courses.at(size_t(index));
}

void FullYearCoursesEditModel::onPairChanged(int index, const Json &record) {
    log(u"FULL_YEAR_COURSES_EDIT_Container_eqejb7h"_s);
    log(u"FullYearCourseEdit_update_component_stat"_s);
    updateCoursePropertiesAtIndex(index, [&record](const Json &) { return record; });
    emit changed();
}

PendingAction *FullYearCoursesEditModel::checkCompatibility() {
    return PendingAction::start(checkAction());
}

QCoro::Task<> FullYearCoursesEditModel::checkAction() {
    // A second tap while a check is running, or parental mode, does nothing.
    if (m_checking || writeDenied())
        co_return;
    m_checking = true;
    log(u"FULL_YEAR_COURSES_EDIT_KOMPATIBILITT_PRF"_s);
    log(u"Button_backend_call"_s);
    // The flush comes first so that a weight typed within the last pause is already in m_courses
    // before it is copied.
    for (const QPointer<FullYearCourseEditModel> &row : m_rows.rows())
        if (row)
            row->flushPendingReport();
    // Everything the request needs is copied before the await, since this model may be destroyed
    // while it waits; self tells afterwards whether it still exists.
    QPointer<FullYearCoursesEditModel> self(this);
    const AppContext services = context();
    const int entryId = m_entryId;
    const Json weights = m_courses;
    // Named locals: g++ 12 miscompiles temporaries inside a co_await expression.
    QCoro::Task<ApiCallResponse> request =
        writeWithRenewal(services, [services, first = m_semester1Name, second = m_semester2Name, weights] {
            return EditSemesterCall::call(services.backend, services.appState->access(), true, first, second,
                                          u"test"_s, u"compatibility"_s, weights);
        });
    const ApiCallResponse response = co_await std::move(request);
    // A dialog closed meanwhile shows nothing and hands nothing back.
    if (!self)
        co_return;
    m_checkResponse = response;
    m_checking = false;
    log(u"Button_show_snack_bar"_s);
    if (response.succeeded()) {
        services.snackBars->show({.text = u"Die Semester sind jetzt kompatibel!"_s,
                                  .backgroundColor = noticeColor(NoticeKind::Success),
                                  .durationMs = compatibleNoticeMs});
        log(u"Button_dismiss_dialog"_s);
        log(u"Button_execute_callback"_s);
        // Closing hands the records that passed to the opener and disposes this model.
        services.router->closeEntry(entryId, writeJsonText(weights));
        co_return;
    }
    // A refusal keeps the dialog open so the pairs can be changed and checked again, with
    // m_checking already cleared.
    showPairingRefused(services.snackBars, response.statusCode);
    emit changed();
}

void FullYearCoursesEditModel::cancel() {
    log(u"FULL_YEAR_COURSES_EDIT_ABBRECHEN_BTN_ON_"_s);
    log(u"Button_close_dialog_drawer_etc"_s);
    context().router->closeEntry(m_entryId);
}
