/*
 * Builds the timetable load that the home page's fetches share. A SharedLoad bundles the request
 * with callbacks for denial, storing, success, each step and failure; loadOnce or loadWithRenewal
 * then drives it. The request captures the counters and the date when the load is built. Storing
 * reads the answer, marks the current lesson (for week loads only) and writes the answer to the
 * app state. A 404 answer clears m_hasTimetable instead of storing. The three fetches differ in
 * where the date comes from and in whether they go through renewal.
 */
#include "home_page/home_page_model.h"

#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "backend/notices/notice_kind.h"
#include "custom_code/functions/timetable_functions.h"
#include "home_page/timetable_answer.h"
#include "vantor/snack_bar_service.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

// Asks for the week of the given day, else the week of the counters.
QCoro::Task<ApiCallResponse> requestWeek(AppContext context, std::optional<QDateTime> date,
                                         OptionalNumber forward, OptionalNumber backward) {
    // Which analytics event is logged depends on whether a date was given.
    context.analytics->logFirebaseEvent(date ? u"fetchTimetableNoRefreshTimestamp_backend"_s
                                             : u"fetchSaveTimetablenoRefresh_backend_call"_s);
    const VTAppState &state = *context.appState;
    const QString scheme = tokenScheme(state);
    const QString access = state.access();
    // toMSecsSinceEpoch times 1000 gives microseconds; for example, a date 1500 ms after the epoch
    // is sent as 1500000.
    const OptionalNumber timestamp = date ? OptionalNumber(date->toMSecsSinceEpoch() * 1000) : std::nullopt;
    const ApiCallResponse response =
        co_await GetTimetableCall::call(context.backend, access, scheme, forward, backward, timestamp);
    co_return response;
}

// Marks the current lesson in an answer's week before it is stored.
void markAnswer(const AppContext &context, TimetableAnswer &answer) {
    // A week without a timetable is stored unmarked.
    if (!answer.week.timetable.is_null())
        setCurrentLesson(answer.week.timetable, context.now);
}

} // namespace

SharedLoad HomePageModel::timetableLoad(std::optional<QDateTime> date) {
    const QPointer<HomePageModel> self(this);
    const AppContext context = PageModel::context();
    const bool byDate = date.has_value();
    SharedLoad load;
    load.page = this;
    load.serial = m_loadSerial;
    load.renew = m_hooks.refreshToken;
    const std::optional<qint64> forward = m_forwardCount;
    const std::optional<qint64> backward = m_backwardCount;
    // Counters and date are copied in now, so a repeat after renewal asks for the same week even
    // if the counters have changed since.
    load.request = [context, date, forward, backward]() {
        return requestWeek(context, date, forward, backward);
    };
    // An answer with status 404 goes to denied, not to store.
    load.deniedStatus = 404;
    // The callbacks hold a QPointer and touch the page only while it still exists; the analytics
    // and store calls go through the copied context.
    load.denied = [self, context, byDate] {
        context.analytics->logFirebaseEvent(byDate ? u"fetchTimetableNoRefreshTimestamp_update_"_s
                                                   : u"fetchSaveTimetablenoRefresh_update_page_"_s);
        if (self) {
            self->m_hasTimetable = false;
            emit self->viewChanged();
        }
    };
    load.store = [self, context, byDate](const ApiCallResponse &response) {
        std::optional<TimetableAnswer> answer = readTimetableAnswer(response.decodedBody);
        // An answer without the expected fields returns false and stores nothing, so the stored
        // week stays.
        if (!answer) {
            qDebug() << "Timetable answer without the expected fields; the stored week stays";
            return false;
        }
        VTAppState &state = *context.appState;
        // Only week loads compare the active day; a date load never clears m_activeDayInSync.
        if (!byDate && state.timetableInitialTabIndex() != answer->week.activeIndex) {
            context.analytics->logFirebaseEvent(u"fetchSaveTimetablenoRefresh_update_page_"_s);
            if (self)
                self->m_activeDayInSync = false;
        }
        context.analytics->logFirebaseEvent(byDate ? u"fetchTimetableNoRefreshTimestamp_update_"_s
                                                   : u"fetchSaveTimetablenoRefresh_update_app_s"_s);
        if (!byDate) {
            // Marked before it is stored, so the store tells its listeners once.
            context.analytics->logFirebaseEvent(u"fetchSaveTimetablenoRefresh_action_block"_s);
            context.analytics->logFirebaseEvent(u"updateCurrentLesson_update_app_state"_s);
            markAnswer(context, *answer);
        }
        // The answer is stored only after it has been marked, so the store is written once.
        storeTimetableAnswer(state, std::move(*answer));
        return true;
    };
    load.stored = [context, byDate] {
        context.analytics->logFirebaseEvent(byDate ? u"fetchTimetableNoRefreshTimestamp_show_sn"_s
                                                   : u"fetchSaveTimetablenoRefresh_show_snack_b"_s);
        if (context.snackBars)
            context.snackBars->show({u"Stundenplan aktualisiert!"_s, noticeColor(NoticeKind::Success), 1550});
    };
    load.step = [context] { context.analytics->logFirebaseEvent(u"fetchSaveTimetable_action_block"_s); };
    load.failed = [context] {
        context.analytics->logFirebaseEvent(u"fetchSaveTimetable_show_snack_bar"_s);
        if (context.snackBars)
            context.snackBars->show({u"Fehlgeschlagen!"_s, noticeColor(NoticeKind::Failure), 4000});
    };
    return load;
}

QCoro::Task<bool> HomePageModel::fetchSaveTimetablenoRefresh() {
    SharedLoad load = timetableLoad(std::nullopt);
    const LoadOutcome outcome = co_await loadOnce(std::move(load));
    co_return storedOrDenied(outcome);
}

QCoro::Task<bool> HomePageModel::fetchTimetableNoRefreshTimestamp() {
    // value_or always passes a value, so this fetch always loads by date, using a default
    // QDateTime when none was picked.
    SharedLoad load = timetableLoad(m_pickedDate.value_or(QDateTime()));
    const LoadOutcome outcome = co_await loadOnce(std::move(load));
    co_return storedOrDenied(outcome);
}

QCoro::Task<bool> HomePageModel::fetchSaveTimetable() {
    const QPointer<HomePageModel> self(this);
    const AppContext context = PageModel::context();
    // The repeat asks for the same week or date as the first attempt.
    SharedLoad load = timetableLoad(m_fetchByDate ? m_pickedDate : std::nullopt);
    // Unlike the two fetches above, this one goes through loadWithRenewal, using the renew hook
    // carried in the load.
    const LoadOutcome outcome = co_await loadWithRenewal(std::move(load));
    if (!storedOrDenied(outcome))
        co_return false;
    // Sets the flag again after a stored load, if the store callback cleared it because the active
    // day had moved.
    if (self && !self->m_activeDayInSync) {
        context.analytics->logFirebaseEvent(u"fetchSaveTimetable_update_page_state"_s);
        self->m_activeDayInSync = true;
    }
    co_return true;
}
