#include "pages/entry/fullfetch_page/fullfetch_page_model.h"

#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "custom_code/actions/device_token.h"
#include "vantor/custom_functions/timetable_functions.h"
#include "vantor/json/json_field.h"
#include "vantor/nav/page_arguments.h"
#include "vantor/nav/vt_router.h"

#include <QLoggingCategory>
#include <QPointer>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcFullfetch, "tafelo.entry.fullfetch")

namespace {

using Step = std::function<QCoro::Task<ApiCallResponse>()>;

Json bodyOf(const ApiCallResponse &answer) {
    return answer.decodedBody.value_or(Json());
}

// Runs one step of the load; whatever goes wrong in it, the load goes on with the next.
QCoro::Task<std::optional<ApiCallResponse>> guarded(Step step) {
    try {
        co_return co_await step();
    } catch (const std::exception &error) {
        qCDebug(lcFullfetch) << "load step failed:" << error.what();
    }
    co_return std::nullopt;
}

QCoro::Task<ApiCallResponse> loadTimetable(AppContext ctx, QString scheme) {
    ctx.analytics->logFirebaseEvent(u"FullfetchPage_backend_call"_s);
    const ApiCallResponse answer =
        co_await GetTimetableCall::call(ctx.backend, ctx.appState->access(), scheme, 0, 0);
    if (!answer.succeeded())
        co_return answer;
    const Json body = bodyOf(answer);
    const Json week = getJsonField(body, "$.data");
    const Json activeIndex = getJsonField(body, "$.info.activeIndex");
    // A week that is no map of days, or no whole-number tab, counts as a failed answer.
    if (!week.is_object() || !activeIndex.is_number_integer()) {
        qCDebug(lcFullfetch) << "timetable answer of the wrong shape";
        co_return answer;
    }
    ctx.analytics->logFirebaseEvent(u"FullfetchPage_update_app_state"_s);
    ctx.appState->setTimetableResponse(getJsonField(week, "$.Monday[0]").is_array() ? week
                                                                                    : modifyTimetable(week));
    ctx.appState->setTimetableInitialTabIndex(activeIndex.get<int>());
    co_return answer;
}

QCoro::Task<ApiCallResponse> loadGrades(AppContext ctx, QString scheme) {
    ctx.analytics->logFirebaseEvent(u"FullfetchPage_backend_call"_s);
    const ApiCallResponse answer = co_await GetGradesCall::call(ctx.backend, ctx.appState->access(), scheme);
    if (!answer.succeeded())
        co_return answer;
    const Json body = bodyOf(answer);
    ctx.analytics->logFirebaseEvent(u"FullfetchPage_update_app_state"_s);
    ctx.appState->setGrades(getJsonField(body, "$.data"));
    ctx.appState->setGradeInfo(getJsonField(body, "$.info"));
    co_return answer;
}

QCoro::Task<ApiCallResponse> loadAbsences(AppContext ctx, QString scheme) {
    ctx.analytics->logFirebaseEvent(u"FullfetchPage_backend_call"_s);
    const ApiCallResponse answer =
        co_await GetAbsencesCall::call(ctx.backend, ctx.appState->access(), scheme);
    if (!answer.succeeded())
        co_return answer;
    const Json body = bodyOf(answer);
    const Json absences = getJsonField(body, "$.data.absences", true);
    // Without a list of absences the answer counts as a failed one.
    if (!absences.is_array()) {
        qCDebug(lcFullfetch) << "absences answer of the wrong shape";
        co_return answer;
    }
    ctx.analytics->logFirebaseEvent(u"FullfetchPage_update_app_state"_s);
    ctx.appState->setAbsences(absences);
    ctx.appState->setAbsenceInfo(getJsonField(body, "$.info"));
    co_return answer;
}

QCoro::Task<ApiCallResponse> loadDetails(AppContext ctx, QString scheme) {
    ctx.analytics->logFirebaseEvent(u"FullfetchPage_backend_call"_s);
    const ApiCallResponse answer = co_await GetDetailsCall::call(ctx.backend, ctx.appState->access(), scheme);
    if (!answer.succeeded())
        co_return answer;
    ctx.analytics->logFirebaseEvent(u"FullfetchPage_update_app_state"_s);
    ctx.appState->setPersonalInfo(getJsonField(bodyOf(answer), "$.data[0]"));
    co_return answer;
}

QCoro::Task<ApiCallResponse> loadSemesters(AppContext ctx) {
    ctx.analytics->logFirebaseEvent(u"FullfetchPage_backend_call"_s);
    const ApiCallResponse answer = co_await GetSemesterCall::call(ctx.backend, ctx.appState->access());
    if (!answer.succeeded())
        co_return answer;
    ctx.analytics->logFirebaseEvent(u"FullfetchPage_update_app_state"_s);
    ctx.appState->setSemester(getJsonField(bodyOf(answer), "$.semesters"));
    ctx.appState->update([] {});
    co_return answer;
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
    : PageModel(u"FullfetchPageWidget"_s, u"FullfetchPage"_s, parent) {}

void FullfetchPageModel::setPageArguments(PageArguments *arguments) {
    m_pageArguments = arguments;
    const Json flag = arguments ? arguments->json().value("isParentalLogin", Json()) : Json();
    m_isParentalLogin = flag.is_boolean() && flag.get<bool>();
    emit changed();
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
    const QString scheme = parental ? u"Custom"_s : u"Bearer"_s;
    log(u"FULLFETCH_FullfetchPage_ON_INIT_STATE"_s);
    using Result = std::optional<ApiCallResponse> FullfetchPageModel::*;
    QList<std::pair<Result, Step>> steps = {
        {&FullfetchPageModel::m_timetableResult, [&] { return loadTimetable(ctx, scheme); }},
        {&FullfetchPageModel::m_gradesResult, [&] { return loadGrades(ctx, scheme); }},
        {&FullfetchPageModel::m_absencesResult, [&] { return loadAbsences(ctx, scheme); }},
        {&FullfetchPageModel::m_detailsResult, [&] { return loadDetails(ctx, scheme); }},
    };
    if (!parental)
        steps.append({&FullfetchPageModel::m_semesterResult, [&] { return loadSemesters(ctx); }});
    for (const auto &[result, step] : steps) {
        const std::optional<ApiCallResponse> answer = co_await guarded(step);
        if (!self)
            co_return;
        this->*result = answer;
        emit changed();
    }
    if (!parental) {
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
