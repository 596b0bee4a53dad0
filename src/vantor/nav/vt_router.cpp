/*
 * Keeps the navigation stack as a list model that views read by role, where each row is a page,
 * dialog or sheet entry with its own id. Pages are resolved from a location through Routes with
 * the guard's sign-in state, and refresh resolves them again whenever the guard changes. A dialog
 * or sheet's caller awaits an OverlayResult signal, which finish emits when its entry is closed or
 * removed. Rows are inserted through append and removed through closeEntry or removeFrom, which
 * bracket each change with the model's begin and end calls.
 */
#include "vantor/nav/vt_router.h"

#include <QCoroSignal>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcRouter, "tafelo.router")
// Route values carry school records (an exam with its grade and notes): off unless switched on.
Q_LOGGING_CATEGORY(lcRouterValues, "tafelo.router.values", QtInfoMsg)

namespace {

// A location as the route lines show it: the path names the page; the values follow only when
// their category is on.
QString shownLocation(const QString &location) {
    // section keeps the text before the first '?', so "/exam?id=7" is logged as "/exam".
    return lcRouterValues().isDebugEnabled() ? location : location.section(u'?', 0, 0);
}

} // namespace

VTRouter::VTRouter(RouteGuard *guard, Routes routes, PageRegistry pages, QObject *parent)
    : QAbstractListModel(parent)
    , m_guard(guard)
    , m_routes(std::move(routes))
    , m_pages(std::move(pages)) {
    // A sign-in or log-out resolves the pages in place rather than rebuilding the stack.
    connect(m_guard, &RouteGuard::changed, this, &VTRouter::refresh);
    // The stack starts with one page at "/", so canPop is false until a second entry arrives.
    append(makePageEntry(u"/"_s, {}));
}

PageArguments *VTRouter::makePage(const PageSpec &page, QObject *parent) const {
    return new PageArguments(page.pageName, m_pages.url(page.pageName), page.arguments, parent);
}

VTRouter::Entry VTRouter::makePageEntry(const QString &location, const ParamMap &extraMap) {
    Entry entry;
    // Pages and overlays draw from one counter, so an id names one entry and closeEntry can still
    // find it after rows shift.
    entry.id = m_nextId++;
    entry.location = location;
    entry.extraMap = extraMap;
    // The result depends on the sign-in state at this moment; refresh repeats this call with the
    // same location and extra map when that state changes.
    entry.resolved = m_routes.resolve(location, extraMap, m_guard->loggedIn());
    entry.arguments = makePage(entry.resolved.page, this);
    // An unmatched location still yields an entry with the page resolve returned; only this log
    // line marks it.
    if (!entry.resolved.matched)
        qCDebug(lcRouter) << "no route for" << shownLocation(location);
    return entry;
}

void VTRouter::go(const QString &location, const ParamMap &extraMap) {
    qCDebug(lcRouter) << "go" << shownLocation(location);
    // Clearing from row 0 removes every entry, open dialogs and sheets too, whose awaiting callers
    // receive an empty QVariant through finish.
    removeFrom(0);
    append(makePageEntry(location, extraMap));
}

void VTRouter::goNamed(const QString &routeName, const QMap<QString, QString> &queryParameters,
                       const ParamMap &extraMap) {
    // An unknown route name leaves the stack untouched.
    if (const auto location = m_routes.locationOf(routeName, queryParameters))
        go(*location, extraMap);
    else
        qCWarning(lcRouter) << "unknown route" << routeName;
}

void VTRouter::pushNamed(const QString &routeName, const QMap<QString, QString> &queryParameters,
                         const ParamMap &extraMap) {
    const auto location = m_routes.locationOf(routeName, queryParameters);
    if (!location) {
        qCWarning(lcRouter) << "unknown route" << routeName;
        return;
    }
    qCDebug(lcRouter) << "push" << shownLocation(*location);
    append(makePageEntry(*location, extraMap));
}

void VTRouter::pushNamedInPlaceOf(const QStringList &closedRoutes, const QString &routeName,
                                  const QMap<QString, QString> &queryParameters, const ParamMap &extraMap) {
    const auto location = m_routes.locationOf(routeName, queryParameters);
    if (!location) {
        qCWarning(lcRouter) << "unknown route" << routeName;
        return;
    }
    // Walks down from the top past pages whose route name is listed and stops at the first dialog,
    // sheet or unlisted page. Example: [home, list, edit, edit] with closedRoutes {edit} stops at
    // row 2, so both edits close and the new page lands above list.
    qsizetype row = m_entries.size();
    while (row > 0 && m_entries.at(row - 1).kind == EntryKind::Page &&
           closedRoutes.contains(m_entries.at(row - 1).resolved.routeName))
        --row;
    // Every entry was a listed page; go replaces the whole stack rather than emptying it.
    if (row == 0) {
        go(*location, extraMap);
        return;
    }
    qCDebug(lcRouter) << "push in place of" << m_entries.size() - row << "pages:" << shownLocation(*location);
    removeFrom(int(row));
    append(makePageEntry(*location, extraMap));
}

void VTRouter::pop(const QVariant &result) {
    if (!canPop())
        return;
    // The top entry is closed whatever its kind, so a dialog on top closes before any page.
    closeEntry(m_entries.constLast().id, result);
    qCDebug(lcRouter) << "back to" << m_entries.constLast().resolved.page.pageName;
}

void VTRouter::safePop() {
    if (canPop())
        pop();
    else
        go(u"/"_s);
}

QString VTRouter::location() const {
    // Dialogs and sheets are skipped, so the location stays that of the page under an open
    // overlay.
    for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it)
        if (it->kind == EntryKind::Page)
            return it->location;
    return {};
}

const ResolvedRoute *VTRouter::currentRoute() const {
    for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it)
        if (it->kind == EntryKind::Page)
            return &it->resolved;
    return nullptr;
}

bool VTRouter::isShellShowing() const {
    const ResolvedRoute *route = currentRoute();
    return route && route->inShell;
}

QCoro::Task<QVariant> VTRouter::showDialog(const QUrl &source, const QVariantMap &properties,
                                           bool barrierDismissible) {
    return showOverlay(EntryKind::Dialog, source, properties, barrierDismissible);
}

QCoro::Task<QVariant> VTRouter::showBottomSheet(const QUrl &source, const QVariantMap &properties) {
    return showOverlay(EntryKind::Sheet, source, properties, true);
}

QCoro::Task<QVariant> VTRouter::showOverlay(EntryKind kind, const QUrl &source, const QVariantMap &properties,
                                            bool barrierDismissible) {
    Entry entry;
    entry.id = m_nextId++;
    entry.kind = kind;
    entry.source = source;
    entry.properties = properties;
    entry.barrierDismissible = barrierDismissible;
    entry.result = new OverlayResult;
    // The guarded pointer is taken before the entry is moved into the list; finish later deletes
    // the result object.
    QPointer<OverlayResult> result = entry.result;
    append(std::move(entry));
    // Suspends until finish emits finished: closeEntry passes its result, removeFrom an empty
    // value.
    co_return co_await qCoro(result.data(), &OverlayResult::finished);
}

void VTRouter::finish(Entry &entry, const QVariant &result) {
    if (entry.arguments)
        entry.arguments->deleteLater();
    if (entry.result) {
        // The signal is emitted before deleteLater, so the awaiting coroutine resumes while the
        // object still exists.
        emit entry.result->finished(result);
        entry.result->deleteLater();
    }
}

void VTRouter::closeEntry(int entryId, const QVariant &result) {
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries[row].id != entryId)
            continue;
        beginRemoveRows({}, row, row);
        Entry entry = m_entries.takeAt(row);
        endRemoveRows();
        // Rows below the removed one may no longer be covered, so their CoveredRole is refreshed;
        // removing row 3 refreshes rows 0 to 2.
        if (row > 0)
            emit dataChanged(index(0), index(row - 1), {CoveredRole});
        emit stackChanged();
        finish(entry, result);
        return;
    }
}

void VTRouter::reportPageShown(const QString &pageName) const {
    qCDebug(lcRouter) << "page on screen" << pageName;
}

void VTRouter::append(Entry entry) {
    const int row = int(m_entries.size());
    beginInsertRows({}, row, row);
    m_entries.append(std::move(entry));
    endInsertRows();
    // The new row may cover every row below it, so their CoveredRole is refreshed.
    if (row > 0)
        emit dataChanged(index(0), index(row - 1), {CoveredRole});
    emit stackChanged();
}

void VTRouter::removeFrom(int row) {
    if (row >= m_entries.size())
        return;
    const int last = int(m_entries.size()) - 1;
    beginRemoveRows({}, row, last);
    // Entries are copied out and finished only after endRemoveRows, so views never see a row whose
    // page object or result is being released.
    QList<Entry> closed = m_entries.mid(row);
    m_entries.remove(row, m_entries.size() - row);
    endRemoveRows();
    for (Entry &entry : closed)
        finish(entry, {});
}

// The sign-in state changed: every page resolves its location again ("/" follows the sign-in).
void VTRouter::refresh() {
    for (int row = 0; row < m_entries.size(); ++row) {
        Entry &entry = m_entries[row];
        if (entry.kind != EntryKind::Page)
            continue;
        // Unchanged results are skipped, so views get dataChanged only for rows whose route really
        // changed.
        ResolvedRoute resolved = m_routes.resolve(entry.location, entry.extraMap, m_guard->loggedIn());
        if (resolved == entry.resolved)
            continue;
        const bool samePageClass = resolved.page.pageName == entry.resolved.page.pageName;
        entry.resolved = std::move(resolved);
        // The same page class keeps its page object and only swaps its arguments; a different
        // class gets a new object and the old one is deleted later.
        if (samePageClass) {
            entry.arguments->setJson(entry.resolved.page.arguments);
        } else {
            entry.arguments->deleteLater();
            entry.arguments = makePage(entry.resolved.page, this);
        }
        emit dataChanged(index(row), index(row));
    }
    emit stackChanged();
    // Nothing is logged while the guard reports it is starting.
    if (!m_entries.isEmpty() && !m_guard->isStarting())
        qCDebug(lcRouter) << "showing" << m_entries.constLast().resolved.page.pageName << "at"
                          << shownLocation(location());
}

bool VTRouter::isCovered(int row) const {
    // Only a page above makes a row covered: [page, dialog] leaves row 0 uncovered, [page, page]
    // covers it.
    for (int above = row + 1; above < m_entries.size(); ++above)
        if (m_entries[above].kind == EntryKind::Page)
            return true;
    return false;
}

int VTRouter::rowCount(const QModelIndex &parent) const {
    // A flat list: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant VTRouter::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const Entry &entry = m_entries[index.row()];
    switch (role) {
    case EntryIdRole:
        return entry.id;
    case KindRole:
        return int(entry.kind);
    case InShellRole:
        return entry.resolved.inShell;
    case ShellTabRole:
        return entry.resolved.shellTab;
    case PageRole:
        return QVariant::fromValue<QObject *>(entry.arguments.data());
    case SourceRole:
        return entry.source;
    case PropertiesRole:
        return entry.properties;
    case BarrierDismissibleRole:
        return entry.barrierDismissible;
    case CoveredRole:
        return isCovered(index.row());
    case TransitionDurationRole: {
        // The duration comes from the transition record in the entry's extra map, else
        // appDefault's 300 ms, sent to the view as milliseconds.
        const auto it = entry.extraMap.find(transitionInfoKey());
        const auto info = it == entry.extraMap.end() ? std::nullopt : paramAs<TransitionInfo>(it->second);
        return qint64(info.value_or(TransitionInfo::appDefault()).duration.count());
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> VTRouter::roleNames() const {
    return {
        {EntryIdRole, "entryId"},
        {KindRole, "kind"},
        {InShellRole, "inShell"},
        {ShellTabRole, "shellTab"},
        {PageRole, "page"},
        {SourceRole, "source"},
        {PropertiesRole, "properties"},
        {BarrierDismissibleRole, "barrierDismissible"},
        {CoveredRole, "covered"},
        {TransitionDurationRole, "transitionDuration"},
    };
}
