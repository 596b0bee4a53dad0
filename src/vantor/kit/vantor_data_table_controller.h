#pragma once

#include <QAbstractListModel>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The rows of a data table and its sort state. It keeps its own copy of the items and shows every
// one of them, in pages of `numRows` rows (0 counts as 1). The page model owns it, so it outlives
// the tables that show it.
class VantorDataTableController : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int rowsPerPage READ rowsPerPage NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(int sortColumnIndex READ sortColumnIndex NOTIFY changed)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY changed)

public:
    enum Role { ItemRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    // A table shown (again): takes the items and the page size without telling the listeners.
    Q_INVOKABLE void init(const QVariantList &data, int numRows);
    // The table's parent rebuilt it: takes the items and the page size, then tells the listeners.
    Q_INVOKABLE void updateData(const QVariantList &data, int numRows);
    // Keeps the sort state only; the items keep their order.
    Q_INVOKABLE void updateSort(int columnIndex, bool ascending);

    // The item at the index, or an invalid value outside the items.
    Q_INVOKABLE QVariant getRow(int index) const;
    int rowCount(const QModelIndex &parent = {}) const override;
    int rowsPerPage() const { return std::max(m_numRows, 1); }
    int pageCount() const;
    // How many rows the page holds; 0 past the last page.
    Q_INVOKABLE int pageRowCount(int page) const;
    // -1 while no column is sorted.
    int sortColumnIndex() const { return m_sortColumnIndex; }
    bool sortAscending() const { return m_sortAscending; }

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void changed();

private:
    void take(const QVariantList &data, int numRows);

    QVariantList m_data;
    int m_numRows = 0;
    int m_sortColumnIndex = -1;
    bool m_sortAscending = true;
};
