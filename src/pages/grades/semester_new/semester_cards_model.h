#pragma once

#include "pages/shared/row_list_model.h"
#include "vantor/json/json_value.h"

#include <QColor>
#include <QList>
#include <QSortFilterProxyModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What one semester card shows, read from its record.
struct SemesterCard {
    Json record;
    QString name;
    bool current = false;
    // Each a map of "text" on its "color".
    QVariantList badges;
    // Each a map of "label" over "value" in "color".
    QVariantList figures;
    bool operator==(const SemesterCard &) const = default;
};

SemesterCard semesterCard(const Json &record);

// The cards of the stored semester list, in its order.
class SemesterCardsModel : public RowListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The semester list makes its cards")

public:
    enum Role { NameRole = Qt::UserRole + 1, BadgesRole, FiguresRole };

    using RowListModel::RowListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // One card per item of a list (none for anything else): a list of the same length tells its
    // views only of the cards that differ, a list of another length resets them.
    void setSemesters(const Json &semesters);
    const SemesterCard &card(int row) const { return m_cards.at(row); }

private:
    QList<SemesterCard> m_cards;
};

// The cards whose name holds the search text, ignoring case; all of them while it is empty.
class SemesterSearchFilter : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The semester list makes its filter")

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_searchText;
};
