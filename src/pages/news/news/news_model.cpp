/*
 * Drives the news page. NewsModel copies the stored news and places from the app state into
 * NewsEntriesModel and filters them through NewsFilterModel by search text and chosen place. The
 * first pageStarted starts a single load of the news through loadWithRenewal, whose store step
 * writes the news and places into the app state. The app state's newsChanged and sessionChanged
 * signals are connected to rebuild. Search typing reaches the filter after a 500 ms pause, while
 * chip changes rebuild at once.
 */
#include "news_model.h"

#include "actions/shared_actions.h"
#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "backend/notices/notice_kind.h"
#include "vantor/guarded_task.h"
#include "vantor/snack_bar_service.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

void showNotice(const AppContext &context, const QString &text, NoticeKind kind, int durationMs) {
    // The event is logged even when no snack-bar service is set.
    context.analytics->logFirebaseEvent(u"News_show_snack_bar"_s);
    if (context.snackBars)
        context.snackBars->show({text, noticeColor(kind), durationMs});
}

// The context is taken by value, so the coroutine keeps its own copy across the await.
QCoro::Task<ApiCallResponse> requestNews(AppContext context) {
    context.analytics->logFirebaseEvent(u"News_backend_call"_s);
    const VTAppState &state = *context.appState;
    const QString scheme = tokenScheme(state);
    const QString access = state.access();
    const ApiCallResponse response = co_await GetNewsCall::call(context.backend, access, scheme);
    co_return response;
}

QCoro::Task<bool> renewForNews(AppContext context, QPointer<NewsModel> page) {
    context.analytics->logFirebaseEvent(u"News_action_block"_s);
    const bool renewed = co_await refreshToken(context);
    // A failed renewal shows its notice only while the page exists. The result is returned either
    // way.
    if (!renewed && page)
        showNotice(context, u"Update Failed"_s, NoticeKind::Alert, 4000);
    co_return renewed;
}

} // namespace

NewsModel::NewsModel(QObject *parent)
    : PageModel(u"NewsWidget"_s, u"News"_s, parent)
    , m_chipsController(new ChipsFieldController(QStringList(), this))
    , m_source(new NewsEntriesModel(this))
    , m_filter(new NewsFilterModel(this)) {
    // The proxy reads the source's roles, so it must be attached before any filtering.
    m_filter->setSourceModel(m_source);
    // The page's own wait: other pages' waits neither cancel nor are cancelled by it.
    m_searchDebounce.setSingleShot(true);
    // Each keystroke restarts the 500 ms wait, so rebuild runs once typing pauses.
    m_searchDebounce.setInterval(500);
    connect(&m_searchDebounce, &QTimer::timeout, this, &NewsModel::rebuild);
}

void NewsModel::contextSet() {
    // UniqueConnection keeps repeated contextSet calls from connecting rebuild twice.
    connect(context().appState, &VTAppState::newsChanged, this, &NewsModel::rebuild, Qt::UniqueConnection);
    connect(context().appState, &VTAppState::sessionChanged, this, &NewsModel::rebuild, Qt::UniqueConnection);
    logScreenView();
    rebuild();
}

void NewsModel::pageStarted() {
    // The load runs once per model, however often the page starts.
    if (m_started)
        return;
    m_started = true;
    runGuarded(loadNews(), "News load");
}

void NewsModel::setSearchText(const QString &text) {
    if (text == m_searchText)
        return;
    m_searchText = text;
    // The text property updates at once, while the list follows after the debounce.
    emit searchTextChanged();
    m_searchDebounce.start();
}

std::optional<QString> NewsModel::choiceChipsValue() const {
    const std::optional<QStringList> &chosen = m_chipsController->value();
    // An empty list counts as no choice, the same as none.
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    return chosen->first();
}

void NewsModel::setChoiceChipsValue(const std::optional<QString> &place) {
    m_chipsController->setValue(place ? QStringList{*place} : QStringList());
}

void NewsModel::choiceChipsChanged() {
    // Writing back the first chosen value cuts the chips to one place at most.
    setChoiceChipsValue(choiceChipsValue());
    log(u"NEWS_ChoiceChips_ipkp0i3o_ON_FORM_WIDGET"_s);
    log(u"ChoiceChips_update_app_state"_s);
    rebuild();
}

SharedLoad NewsModel::newsLoad() {
    const QPointer<NewsModel> self(this);
    const AppContext context = PageModel::context();
    SharedLoad load;
    load.page = this;
    // The serial taken now is passed with the load to loadWithRenewal.
    load.serial = m_loadSerial;
    load.request = [context]() { return requestNews(context); };
    load.store = [context](const ApiCallResponse &response) {
        const std::optional<Json> news = GetNewsCall::news(response.decodedBody);
        const std::optional<Json> places = readList(response.decodedBody, "$.info[0].places");
        // An answer lacking either part stores nothing and leaves the stored news as they were.
        if (!news || !places) {
            qDebug() << "News answer without its entries or places; the stored news stay";
            return false;
        }
        context.analytics->logFirebaseEvent(u"News_update_app_state"_s);
        // Told to the area: the answer of a closed page's load belongs on the page opened since.
        context.appState->update([&context, &news, &places] {
            context.appState->setNews(*news);
            context.appState->setNewsChoice(*places);
        });
        return true;
    };
    // Shown only while the page is: an answer that arrives later is stored quietly.
    load.stored = [self, context] {
        if (self)
            showNotice(context, u"News aktualisiert!"_s, NoticeKind::Success, 1400);
    };
    const auto failed = [self, context] {
        if (self)
            showNotice(context, u"Update Failed"_s, NoticeKind::Alert, 4000);
    };
    // A misshapen answer and a failed call show the same alert.
    load.misshapen = failed;
    load.failed = failed;
    // On renewal failure the alert comes from renewForNews, and only while the page exists.
    load.renew = [context, self]() { return renewForNews(context, self); };
    return load;
}

QCoro::Task<LoadOutcome> NewsModel::loadNews() {
    log(u"NEWS_PAGE_News_ON_INIT_STATE"_s);
    SharedLoad load = newsLoad();
    const LoadOutcome outcome = co_await loadWithRenewal(std::move(load));
    co_return outcome;
}

void NewsModel::rebuild() {
    // Before a context is set there is no state to read, so nothing is built.
    if (!context().appState)
        return;
    const VTAppState &state = *context().appState;
    // Stopping the wait here means a rebuild from another cause also applies the pending search
    // text, and no second rebuild follows.
    m_searchDebounce.stop();
    m_source->setEntries(state.News());
    // A non-array or empty News counts as having no news.
    m_hasNews = state.News().is_array() && !state.News().empty();
    m_places.clear();
    for (const Json &place : state.newsChoice())
        m_places.append(jsonTextForm(place));
    // With no place chosen, an empty place is passed, which lets every place through.
    m_filter->setFilter(m_searchText, choiceChipsValue().value_or(QString()));
    emit viewChanged();
}
