#pragma once

#include "vantor/json/json_value.h"

#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

// The cards of the stored news, in stored order.
class NewsEntriesModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { DateRole = Qt::UserRole + 1, PlaceRole, HasTimeRole, StartTimeRole, EndTimeRole, TitleRole };

    using QAbstractListModel::QAbstractListModel;

    // Shows these entries; rows change only when the entries do.
    void setEntries(const Json &entries);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    Json m_entries = Json::array();
};

// The entries whose title contains the search text (any letter case) and, once a place is
// chosen, whose place is exactly that place.
class NewsFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the news page model")

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Applies both at once; an empty place lets every place pass.
    void setFilter(const QString &search, const QString &place);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_search;
    QString m_place;
};
