/*
 * Drives the absences tab from the app state. contextSet wires the store's absence and session
 * signals to followStore, which copies the stored absences and delays into the two entry models.
 * pageStarted runs the load once. absencesLoad assembles a SharedLoad of request, store, notice
 * and renewal callbacks and hands it to loadWithRenewal. The callbacks hold a QPointer to the
 * page, so an answer that arrives after the page is gone is still stored but shows nothing.
 */
#include "absences_model.h"

#include "absence_looks.h"
#include "absences_answer.h"
#include "actions/shared_actions.h"
#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "backend/notices/notice_kind.h"
#include "pages/pages.h"
#include "pages/shared/record_fields.h"
#include "vantor/guarded_task.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

// The event is logged even without a snack bar service, in which case nothing is shown.
void showNotice(const AppContext &context, const QString &text, NoticeKind kind, int durationMs) {
    context.analytics->logFirebaseEvent(u"Absences_show_snack_bar"_s);
    if (context.snackBars)
        context.snackBars->show({text, noticeColor(kind), durationMs});
}

// One request with the token and scheme read anew; the first one runs with the spinner on.
QCoro::Task<ApiCallResponse> requestAbsences(AppContext context, bool first,
                                             std::function<void(bool)> setLoading) {
    // Only the first request turns the spinner on and off; a repeat after a renewal runs without
    // it.
    if (first) {
        context.analytics->logFirebaseEvent(u"Absences_update_page_state"_s);
        setLoading(true);
    }
    context.analytics->logFirebaseEvent(u"Absences_backend_call"_s);
    const VTAppState &state = *context.appState;
    // Reading these per call lets a repeat after a renewal carry the renewed token.
    const QString scheme = tokenScheme(state);
    const QString access = state.access();
    const ApiCallResponse response = co_await GetAbsencesCall::call(context.backend, access, scheme);
    if (first) {
        context.analytics->logFirebaseEvent(u"Absences_update_page_state"_s);
        setLoading(false);
    }
    co_return response;
}

// A failed renewal is reported only while the page exists; the result goes back to the load either
// way.
QCoro::Task<bool> renewForAbsences(AppContext context, QPointer<AbsencesModel> page) {
    context.analytics->logFirebaseEvent(u"Absences_action_block"_s);
    const bool renewed = co_await refreshToken(context);
    if (!renewed && page)
        showNotice(context, u"Fehlgeschlagen"_s, NoticeKind::Alert, 4000);
    co_return renewed;
}

// The summary rows: label, key, value colour.
struct SummaryRow {
    const char16_t *label;
    const char *key;
    QRgb colour;
};
// This order is the display order of summaryRows; the "Total" row is found by its label to give it
// a white label and a larger size.
const SummaryRow summary[] = {
    {u"Total", "total", 0xFFFFFFFF},         {u"Entschuldigt", "absencesExcused", 0xFF39D2C0},
    {u"Offen", "absencesOpen", 0xFFE65454},  {u"Verspätungen", "delays", 0xFFC96F46},
    {u"Jokertage", "jokerdays", 0xFFD43EED}, {u"Schulanlässe", "schoolEvents", 0xFF4333E5},
};

} // namespace

AbsencesModel::AbsencesModel(QObject *parent)
    : PageModel(u"AbsencesWidget"_s, u"Absences"_s, parent)
    , m_absences(new AbsenceEntriesModel(AbsenceEntriesModel::List::Absences, this))
    , m_others(new AbsenceEntriesModel(AbsenceEntriesModel::List::Other, this))
    , m_wideTabController(new VantorTabController(2, 0, this))
    , m_compactTabController(new VantorTabController(2, 0, this)) {}

AbsencesModel::~AbsencesModel() {
    dispose();
}

void AbsencesModel::contextSet() {
    // The card model is made on the first context only; later contexts keep it.
    if (!m_noPermissionComponentModel) {
        m_noPermissionComponentModel =
            createNoPermissionComponentModel(context().router, context().analytics, this);
        emit servicesChanged();
    }
    // Qt::UniqueConnection keeps repeated contextSet calls from connecting followStore twice.
    connect(context().appState, &VTAppState::absencesChanged, this, &AbsencesModel::followStore,
            Qt::UniqueConnection);
    connect(context().appState, &VTAppState::sessionChanged, this, &AbsencesModel::followStore,
            Qt::UniqueConnection);
    logScreenView();
    // Reads the store at once, so the lists show what was stored before any answer arrives.
    followStore();
}

void AbsencesModel::pageStarted() {
    // m_started makes the load run once even if pageStarted is called again.
    if (m_started)
        return;
    m_started = true;
    runGuarded(loadAbsences(), "Absences load");
}

SharedLoad AbsencesModel::absencesLoad() {
    const QPointer<AbsencesModel> self(this);
    const AppContext context = PageModel::context();
    // Counts the requests: the first runs with the spinner, and its success notice lasts longer.
    const auto requests = std::make_shared<int>(0);
    const std::function<void(bool)> setLoading = [self](bool loading) {
        if (self)
            self->setLoading(loading);
    };
    SharedLoad load;
    load.page = this;
    load.serial = m_loadSerial;
    load.request = [context, requests, setLoading]() {
        // Example: the first call raises the counter to 1 and drives the spinner; a repeat raises
        // it to 2 and leaves the spinner alone.
        return requestAbsences(context, ++*requests == 1, setLoading);
    };
    load.store = [context](const ApiCallResponse &response) {
        std::optional<AbsencesAnswer> answer = readAbsencesAnswer(response.decodedBody);
        // Returning false leaves the stored lists and summary untouched.
        if (!answer) {
            qDebug() << "Absences answer without its two lists; the stored ones stay";
            return false;
        }
        context.analytics->logFirebaseEvent(u"Absences_update_app_state"_s);
        storeAbsencesAnswer(*context.appState, std::move(*answer));
        return true;
    };
    // Shown only while the page is: an answer that arrives later is stored quietly.
    load.stored = [self, context, requests] {
        if (self)
            showNotice(context, u"Absenzen aktualisiert!"_s, NoticeKind::Success,
                       *requests == 1 ? 4000 : 1400);
    };
    load.deniedStatus = 404;
    load.deniedOnRepeat = false;
    load.denied = [self, context] {
        // The event is logged even when the page is gone; the view changes only while it exists.
        context.analytics->logFirebaseEvent(u"Absences_update_page_state"_s);
        if (self) {
            self->m_hasAbsenceAccess = false;
            emit self->viewChanged();
        }
    };
    load.misshapen = [self, context] {
        if (self)
            showNotice(context, u"Fehlgeschlagen"_s, NoticeKind::Alert, 4000);
    };
    load.renew = [context, self]() { return renewForAbsences(context, self); };
    load.failed = [self, context] {
        if (self)
            showNotice(context, u"Update Failed"_s, NoticeKind::Alert, 4000);
    };
    return load;
}

QCoro::Task<LoadOutcome> AbsencesModel::loadAbsences() {
    log(u"ABSENCES_PAGE_Absences_ON_INIT_STATE"_s);
    SharedLoad load = absencesLoad();
    const LoadOutcome outcome = co_await loadWithRenewal(std::move(load));
    co_return outcome;
}

void AbsencesModel::setLoading(bool loading) {
    // viewChanged also makes the view reread the access flag and the summary rows.
    m_isLoading = loading;
    emit viewChanged();
}

bool AbsencesModel::isWideLayout(qreal width, qreal height) const {
    // Example: 800 by 600 is wide because the height exceeds 500; 800 by 500 is compact.
    return width >= 1000 || height > 500;
}

void AbsencesModel::openEntry(int list, int row, qreal centreX, qreal centreY) {
    // Any list value other than 0 picks the "Andere" list.
    const AbsenceEntriesModel *entries = list == 0 ? m_absences : m_others;
    // The row is checked before logging, so a stale tap logs nothing.
    if (row < 0 || row >= entries->rowCount())
        return;
    log(u"ABSENCES_PAGE_listContainer_ON_TAP"_s);
    log(u"listContainer_alert_dialog"_s);
    // Without a router the tap is logged, but no dialog opens.
    if (!context().router)
        return;
    // The record is passed to the dialog as JSON text.
    const QVariantMap properties{{u"absence"_s, writeJsonText(entries->record(row))},
                                 {u"hideButton"_s, false},
                                 {u"centreX"_s, centreX},
                                 {u"centreY"_s, centreY}};
    context().router->showDialog(pageView(u"AbsenceComponentWidget"_s), properties, true);
}

QVariantList AbsencesModel::summaryRows() const {
    // Without an app state every value is read from null JSON.
    const Json info = context().appState ? context().appState->AbsenceInfo() : Json();
    QVariantList rows;
    for (const SummaryRow &row : summary) {
        const bool total = QStringView(row.label) == u"Total";
        rows.append(QVariantMap{{u"label"_s, QString::fromUtf16(row.label)},
                                {u"value"_s, figureText(info, {row.key})},
                                {u"valueColor"_s, QColor::fromRgba(row.colour)},
                                {u"labelColor"_s, total ? QColor(Qt::white) : QColor::fromRgba(0xFF95A1AC)},
                                {u"pixelSize"_s, total ? 25 : 14}});
    }
    return rows;
}

void AbsencesModel::followStore() {
    if (!context().appState)
        return;
    // Absences fill the "Absenzen" list and delays the "Andere" list. Each model resets only if
    // its records changed, but viewChanged is emitted every time so the summary is reread.
    m_absences->setRecords(context().appState->Absences());
    m_others->setRecords(context().appState->Delays());
    emit viewChanged();
}

void AbsencesModel::dispose() {
    // Only the no-permission card model is disposed; the entry and tab models are children of this
    // object.
    if (m_noPermissionComponentModel)
        m_noPermissionComponentModel->dispose();
}
