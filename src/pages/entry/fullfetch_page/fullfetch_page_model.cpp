#include "pages/entry/fullfetch_page/fullfetch_page_model.h"

#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "custom_code/actions/device_token.h"
#include "pages/home/home_page/timetable_answer.h"
#include "vantor/json/json_field.h"
#include "vantor/nav/page_arguments.h"
#include "vantor/nav/vt_router.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcFullfetch, "tafelo.entry.fullfetch")

namespace {

// What a step stores from a successful answer's body. False when the body does not have the
// step's shape: nothing is stored then, so an unreadable answer never replaces stored data.
using Store = bool (*)(const AppContext &ctx, const Json &body);

// One request of the load and what it stores.
struct Step {
    std::function<QCoro::Task<ApiCallResponse>()> request;
    Store store;
};

Json bodyOf(const ApiCallResponse &answer) {
    return answer.decodedBody.value_or(Json());
}

bool isListOfObjects(const Json &value) {
    return value.is_array() && std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_object));
}

// A summary is an object, or null where there is nothing to sum up.
bool isSummary(const Json &value) {
    return value.is_object() || value.is_null();
}

void logStore(const AppContext &ctx) {
    ctx.analytics->logFirebaseEvent(u"FullfetchPage_update_app_state"_s);
}

bool storeTimetable(const AppContext &ctx, const Json &body) {
    std::optional<TimetableWeek> week = readTimetableWeek(body);
    if (!week)
        return false;
    logStore(ctx);
    ctx.appState->setTimetableResponse(std::move(week->timetable));
    ctx.appState->setTimetableInitialTabIndex(week->activeIndex);
    return true;
}

bool storeGrades(const AppContext &ctx, const Json &body) {
    const Json courses = getJsonField(body, "$.data");
    const Json summary = getJsonField(body, "$.info");
    if (!isListOfObjects(courses) || !isSummary(summary))
        return false;
    logStore(ctx);
    ctx.appState->setGrades(courses);
    ctx.appState->setGradeInfo(summary);
    return true;
}

bool storeAbsences(const AppContext &ctx, const Json &body) {
    const Json absences = getJsonField(body, "$.data.absences", true);
    const Json summary = getJsonField(body, "$.info");
    if (!isListOfObjects(absences) || !isSummary(summary))
        return false;
    logStore(ctx);
    ctx.appState->setAbsences(absences);
    ctx.appState->setAbsenceInfo(summary);
    return true;
}

bool storeDetails(const AppContext &ctx, const Json &body) {
    const Json details = getJsonField(body, "$.data[0]");
    if (!details.is_object())
        return false;
    logStore(ctx);
    ctx.appState->setPersonalInfo(details);
    return true;
}

bool storeSemesters(const AppContext &ctx, const Json &body) {
    const Json semesters = getJsonField(body, "$.semesters");
    if (!semesters.is_array())
        return false;
    logStore(ctx);
    ctx.appState->setSemester(semesters);
    ctx.appState->update([] {});
    return true;
}

// Runs one step; whatever goes wrong in it, the load goes on with the next.
QCoro::Task<std::optional<ApiCallResponse>> runStep(AppContext ctx, Step step) {
    try {
        ctx.analytics->logFirebaseEvent(u"FullfetchPage_backend_call"_s);
        const ApiCallResponse answer = co_await step.request();
        if (answer.succeeded() && !step.store(ctx, bodyOf(answer)))
            qCDebug(lcFullfetch) << "answer of the wrong shape; the stored value stays";
        co_return answer;
    } catch (const std::exception &error) {
        qCDebug(lcFullfetch) << "load step failed:" << error.what();
    }
    co_return std::nullopt;
}

// The device token when there is one; the upload is sent either way and its answer not read.
QCoro::Task<std::optional<QString>> sendDeviceToken(AppContext ctx) {
    ctx.analytics->logFirebaseEvent(u"FullfetchPage_request_permissions"_s);
    co_await requestPermission();
    ctx.analytics->logFirebaseEvent(u"FullfetchPage_custom_action"_s);
    const std::optional<QString> token = co_await getFCMToken();
    ctx.analytics->logFirebaseEvent(u"FullfetchPage_backend_call"_s);
    co_await SendFCMTokenCall::call(ctx.backend, ctx.appState->access(), token);
    co_return token;
}

} // namespace

FullfetchPageModel::FullfetchPageModel(QObject *parent)
    : PageModel(u"FullfetchPageWidget"_s, u"FullfetchPage"_s, parent) {
    connect(this, &PageModel::pageArgumentsChanged, this, &FullfetchPageModel::readParentalLogin);
}

void FullfetchPageModel::readParentalLogin() {
    const Json flag = routeValue("$.isParentalLogin");
    m_isParentalLogin = flag.is_boolean() && flag.get<bool>();
}

void FullfetchPageModel::startLoad() {
    if (m_loadStarted)
        return;
    m_loadStarted = true;
    qCDebug(lcFullfetch) << "first full load starts"
                         << (m_isParentalLogin ? "for a parent" : "for a student");
    load();
}

QCoro::Task<> FullfetchPageModel::load() {
    const AppContext ctx = context();
    QPointer<FullfetchPageModel> self(this);
    const bool parental = m_isParentalLogin;
    // The page's route flag decides, not the store's parental mode.
    const QString scheme = tokenSchemeFor(parental);
    // The access token as it stands when each request leaves.
    const auto access = [&ctx] { return ctx.appState->access(); };
    log(u"FULLFETCH_FullfetchPage_ON_INIT_STATE"_s);
    using Result = std::optional<ApiCallResponse> FullfetchPageModel::*;
    QList<std::pair<Result, Step>> steps = {
        {&FullfetchPageModel::m_timetableResult,
         {[&] { return GetTimetableCall::call(ctx.backend, access(), scheme, 0, 0); }, storeTimetable}},
        {&FullfetchPageModel::m_gradesResult,
         {[&] { return GetGradesCall::call(ctx.backend, access(), scheme); }, storeGrades}},
        {&FullfetchPageModel::m_absencesResult,
         {[&] { return GetAbsencesCall::call(ctx.backend, access(), scheme); }, storeAbsences}},
        {&FullfetchPageModel::m_detailsResult,
         {[&] { return GetDetailsCall::call(ctx.backend, access(), scheme); }, storeDetails}},
    };
    if (!parental)
        steps.append({&FullfetchPageModel::m_semesterResult,
                      {[&] { return GetSemesterCall::call(ctx.backend, access()); }, storeSemesters}});
    // A step that got no answer at all (no connection, or the backend hangs) fails the rest at
    // once rather than waiting a timeout for each of them.
    bool reachable = true;
    for (const auto &[result, step] : steps) {
        const std::optional<ApiCallResponse> answer = co_await runStep(ctx, step);
        if (!self)
            co_return;
        this->*result = answer;
        emit changed();
        if (answer && answer->statusCode == -1) {
            qCDebug(lcFullfetch) << "backend gave no answer; the remaining steps are passed over";
            reachable = false;
            break;
        }
    }
    if (!parental && reachable) {
        std::optional<QString> token;
        try {
            token = co_await sendDeviceToken(ctx);
        } catch (const std::exception &error) {
            qCDebug(lcFullfetch) << "device token step failed:" << error.what();
        }
        if (!self)
            co_return;
        m_deviceToken = token;
    }
    ctx.analytics->logFirebaseEvent(u"FullfetchPage_update_app_state"_s);
    ctx.appState->setIsNotFirstStart(true);
    emit changed();
    ctx.analytics->logFirebaseEvent(u"FullfetchPage_navigate_to"_s);
    ctx.router->goNamed(u"HomePage"_s, {{u"isLoaded"_s, u"false"_s}});
}
