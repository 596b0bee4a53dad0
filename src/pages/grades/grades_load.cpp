/*
 * Builds the SharedLoad for the current grades. requestGrades sends the request with the store's
 * token and keeps the store's busy flag. store writes the answer's list and summary, and the
 * denied, stored and failed callbacks tell the page and the user. A page passes shared counters in
 * GradesLoadOptions. running counts the page's requests in flight, and serial, read before and
 * after the request, tells whether a newer load replaced this one. The busy flag clears only when
 * running is zero: right after a current success, in endRefreshing after other answers, or from
 * denied after a current 404.
 */
#include "pages/grades/grades_load.h"

#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "backend/notices/notice_kind.h"
#include "vantor/snack_bar_service.h"

#include <QDebug>

using namespace Qt::StringLiterals;

// The status taken as denied grade access; a current answer with it leaves the busy mark to the
// denied callback.
constexpr int gradesDeniedStatus = 404;

namespace {

// The last step of a load that stored nothing: the busy mark goes once no other load runs.
void endRefreshing(const AppContext &context, const GradesLoadOptions &options) {
    VTAppState &state = *context.appState;
    context.analytics->logFirebaseEvent(u"fetchGrades_update_app_state"_s);
    // The counter is read when the update runs; while another request of the page is still
    // counted, the mark stays set.
    state.update([&state, &options] {
        if (*options.running == 0)
            state.setIsRefreshingGrade(false);
    });
}

QCoro::Task<ApiCallResponse> requestGrades(AppContext context, GradesLoadOptions options) {
    VTAppState &state = *context.appState;
    // loadOnce has counted this load before it asks.
    const quint64 serial = *options.serial;
    if (options.marksRefreshing) {
        context.analytics->logFirebaseEvent(u"fetchGrades_update_app_state"_s);
        // Counted before the flag is raised, so overlapping requests keep it raised until the last
        // ends: two requests take running to 2, the first to finish drops it to 1 and the flag
        // stays set.
        ++*options.running;
        state.setIsRefreshingGrade(true);
        state.update([] {});
    }
    context.analytics->logFirebaseEvent(u"fetchGrades_backend_call"_s);
    const QString scheme = tokenScheme(state);
    const QString access = state.access();
    const ApiCallResponse response = co_await GetGradesCall::call(context.backend, access, scheme);
    // Decremented after every answer, whatever its status, so the count cannot stay raised by a
    // failed request.
    if (options.marksRefreshing)
        --*options.running;
    const bool current = *options.serial == serial;
    // A success from a superseded load falls through to the path below, so it cannot clear the
    // flag while a newer request is counted.
    if (response.succeeded() && current) {
        // Stored and told together with the data.
        if (options.marksRefreshing && *options.running == 0)
            state.setIsRefreshingGrade(false);
        co_return response;
    }
    context.analytics->logFirebaseEvent(u"fetchGrades_update_app_state"_s);
    state.update([] {});
    // A denial ends the busy mark after the page took it in (see gradesLoad).
    const bool denied = current && response.statusCode == gradesDeniedStatus;
    if (options.marksRefreshing && !denied)
        endRefreshing(context, options);
    co_return response;
}

} // namespace

SharedLoad gradesLoad(const AppContext &context, GradesLoadOptions options) {
    SharedLoad load;
    load.page = options.page;
    load.serial = options.serial;
    load.renew = options.renew;
    load.step = options.step;
    // Each attempt, including the repeat after a renewal, builds a fresh request from copies of
    // context and options; the copied shared pointers keep every attempt on the page's counters.
    load.request = [context, options]() { return requestGrades(context, options); };
    load.deniedStatus = gradesDeniedStatus;
    // Tells the page first, then ends the busy mark that requestGrades left set for a current 404.
    load.denied = [context, options] {
        context.analytics->logFirebaseEvent(u"fetchGrades_update_page_state"_s);
        if (options.denied)
            options.denied();
        if (options.marksRefreshing)
            endRefreshing(context, options);
    };
    load.store = [context](const ApiCallResponse &response) {
        const Json *data = nullptr;
        const Json *info = nullptr;
        // A missing or non-object body, a non-array data or a non-object info leaves the pointers
        // null and the answer unstored.
        if (response.decodedBody && response.decodedBody->is_object()) {
            const Json &body = *response.decodedBody;
            const auto dataIt = body.find("data");
            const auto infoIt = body.find("info");
            data = dataIt != body.end() && dataIt->is_array() ? &*dataIt : nullptr;
            info = infoIt != body.end() && infoIt->is_object() ? &*infoIt : nullptr;
        }
        VTAppState &state = *context.appState;
        if (!data || !info) {
            qDebug() << "Grades answer without a course list and a summary; the stored grades stay";
            state.update([] {});
            return false;
        }
        context.analytics->logFirebaseEvent(u"fetchGrades_update_app_state"_s);
        state.update([&state, data, info] {
            state.setGrades(*data);
            state.setGradeInfo(*info);
        });
        context.analytics->logFirebaseEvent(u"fetchGrades_update_page_state"_s);
        return true;
    };
    load.stored = [context] {
        context.analytics->logFirebaseEvent(u"fetchGrades_show_snack_bar"_s);
        if (context.snackBars)
            context.snackBars->show({u"Noten aktualisiert!"_s, noticeColor(NoticeKind::Success), 4000});
    };
    load.failed = [context] {
        context.analytics->logFirebaseEvent(u"updateGrades_show_snack_bar"_s);
        if (context.snackBars)
            context.snackBars->show({u"Fehlgeschlagen!"_s, noticeColor(NoticeKind::Failure), 4000});
    };
    return load;
}
