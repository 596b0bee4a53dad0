/*
 * Lists the stored news entries for QML and filters them by search text and place.
 * NewsEntriesModel holds the entries and reads each card field through a role. NewsFilterModel
 * sits over it and reads the title and place through those same roles. Filtering is done by the
 * proxy, so the source rows change only when new entries are set.
 */
#include "news_entries_model.h"

#include "custom_code/functions/json_list_functions.h"
#include "pages/shared/record_fields.h"

void NewsEntriesModel::setEntries(const Json &entries) {
    // Anything that is not an array is shown as an empty list.
    const Json list = entries.is_array() ? entries : Json::array();
    // Equal entries skip the reset, so the views keep their rows and scroll position.
    if (list == m_entries)
        return;
    beginResetModel();
    m_entries = list;
    endResetModel();
}

int NewsEntriesModel::rowCount(const QModelIndex &parent) const {
    // A flat list: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant NewsEntriesModel::data(const QModelIndex &index, int role) const {
    // Rows out of range give an empty QVariant rather than reading past the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Json &entry = m_entries.at(size_t(index.row()));
    switch (role) {
    case DateRole:
        return figureText(entry, {"Startdatum"});
    case PlaceRole:
        return figureText(entry, {"Ort"});
    case HasTimeRole:
        // True when a start time is present and not null, which lets a card hide its time row
        // otherwise.
        return presenceFlag(entry, {"Startzeit"});
    case StartTimeRole:
        return figureText(entry, {"Startzeit"});
    case EndTimeRole:
        return figureText(entry, {"Endzeit"});
    case TitleRole:
        return figureText(entry, {"Titel"});
    default:
        return {};
    }
}

QHash<int, QByteArray> NewsEntriesModel::roleNames() const {
    // These names are what QML delegates bind to.
    return {{DateRole, "date"},           {PlaceRole, "place"},     {HasTimeRole, "hasTime"},
            {StartTimeRole, "startTime"}, {EndTimeRole, "endTime"}, {TitleRole, "title"}};
}

void NewsFilterModel::setFilter(const QString &search, const QString &place) {
    // Unchanged values skip invalidateFilter, so the proxy does not re-check its rows for nothing.
    if (search == m_search && place == m_place)
        return;
    m_search = search;
    m_place = place;
    invalidateFilter();
}

bool NewsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const {
    const QModelIndex entry = sourceModel()->index(sourceRow, 0, sourceParent);
    const QString title = entry.data(NewsEntriesModel::TitleRole).toString();
    const QString place = entry.data(NewsEntriesModel::PlaceRole).toString();
    // An empty place lets every place pass. Otherwise, the place must match exactly.
    return showSearchResult(m_search, title) && (m_place.isEmpty() || m_place == place);
}
