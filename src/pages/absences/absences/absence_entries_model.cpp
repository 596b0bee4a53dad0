/*
 * Presents a JSON array of absence records as list rows. setRecords replaces the whole array
 * inside one model reset. data reads one field per role from the row's record, and the pill
 * colours depend on the list the model was built for.
 */
#include "absence_entries_model.h"

#include "absence_looks.h"
#include "pages/shared/record_fields.h"

AbsenceEntriesModel::AbsenceEntriesModel(List list, QObject *parent)
    : QAbstractListModel(parent)
    , m_list(list) {}

void AbsenceEntriesModel::setRecords(const Json &records) {
    // Anything but an array becomes an empty list, so a missing store value clears the rows.
    // Comparing first keeps views from rebuilding when the same records arrive again.
    const Json list = records.is_array() ? records : Json::array();
    if (list == m_records)
        return;
    beginResetModel();
    m_records = list;
    endResetModel();
}

const Json &AbsenceEntriesModel::record(int row) const {
    // Out-of-range rows get a shared null record, so callers always receive a valid reference.
    static const Json none;
    return row >= 0 && size_t(row) < m_records.size() ? m_records.at(size_t(row)) : none;
}

int AbsenceEntriesModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant AbsenceEntriesModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Json &entry = record(index.row());
    const auto pill = [this, &entry] {
        return m_list == List::Absences ? absencesListPill(entry) : otherListPill(entry);
    };
    switch (role) {
    case CourseRole:
        return figureText(entry, {"Kurs_Anlass"});
    case DateRole:
        return figureText(entry, {"Datum"});
    case StatusRole:
        return figureText(entry, {"Status"});
    case PillTextColorRole:
        return pill().text;
    case PillColorRole:
        return pill().background;
    default:
        return {};
    }
}

QHash<int, QByteArray> AbsenceEntriesModel::roleNames() const {
    return {{CourseRole, "course"},
            {DateRole, "date"},
            {StatusRole, "status"},
            {PillTextColorRole, "pillTextColor"},
            {PillColorRole, "pillColor"}};
}
