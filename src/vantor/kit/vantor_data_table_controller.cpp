/*
 * A list model over a copied list of row items, paged by a page size that never drops below 1. It
 * also stores a sort column and direction, which the model itself never applies. init and
 * updateData both reset the model with new items, but only updateData and updateSort emit changed,
 * which drives the page and sort properties.
 */
#include "vantor_data_table_controller.h"

void VantorDataTableController::init(const QVariantList &data, int numRows) {
    take(data, numRows);
}

void VantorDataTableController::updateData(const QVariantList &data, int numRows) {
    take(data, numRows);
    emit changed();
}

void VantorDataTableController::updateSort(int columnIndex, bool ascending) {
    m_sortColumnIndex = columnIndex;
    m_sortAscending = ascending;
    emit changed();
}

QVariant VantorDataTableController::getRow(int index) const {
    if (index < 0 || index >= m_data.size())
        return {};
    return m_data.at(index);
}

int VantorDataTableController::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_data.size());
}

int VantorDataTableController::pageCount() const {
    // Ceiling division: 23 rows at 10 per page give 3 pages, and no rows give 0.
    return (rowCount() + rowsPerPage() - 1) / rowsPerPage();
}

int VantorDataTableController::pageRowCount(int page) const {
    if (page < 0 || page >= pageCount())
        return 0;
    // The last page holds the remainder, e.g. page 2 of 23 rows at 10 per page holds 3.
    return std::min(rowsPerPage(), rowCount() - page * rowsPerPage());
}

QVariant VantorDataTableController::data(const QModelIndex &index, int role) const {
    if (role != ItemRole || !index.isValid())
        return {};
    return getRow(index.row());
}

QHash<int, QByteArray> VantorDataTableController::roleNames() const {
    return {{ItemRole, "item"}};
}

void VantorDataTableController::take(const QVariantList &data, int numRows) {
    beginResetModel();
    m_data = data;
    // A negative page size is stored as 0, which rowsPerPage reads as 1.
    m_numRows = std::max(numRows, 0);
    endResetModel();
}
