/*
 * Serves a day's slot rows to QML as three roles from a flat list, so a valid parent has no rows.
 */
#include "home_page/day_slots_model.h"

#include <functional>

int DaySlotsModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DaySlotsModel::data(const QModelIndex &index, int role) const {
    // checkIndex turns away out-of-range indexes, indexes from other models and child indexes,
    // which keeps at() inside m_rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SlotRow &row = m_rows.at(index.row());
    switch (role) {
    case DualRole:
        return row.dual;
    case FirstRole:
        return toVariantMap(row.first);
    case SecondRole:
        return toVariantMap(row.second);
    default:
        return {};
    }
}

QHash<int, QByteArray> DaySlotsModel::roleNames() const {
    return {{DualRole, "dual"}, {FirstRole, "first"}, {SecondRole, "second"}};
}

void DaySlotsModel::setRows(QList<SlotRow> rows) {
    // Rows are compared with SlotRow's defaulted ==, member by member, so an unchanged row raises
    // no change signal.
    replaceRows(m_rows, std::move(rows), std::equal_to<SlotRow>());
}
