#pragma once

#include "pages/home/lesson_record.h"
#include "pages/shared/row_list_model.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

// One time slot of a day list: a slot of exactly two entries shows both as half cards, any other
// slot its first entry as a full card.
struct SlotRow {
    bool dual = false;
    LessonLook first;
    LessonLook second; // the first entry again for a full card, so the hidden half cards bind alike
    bool operator==(const SlotRow &) const = default;
};

// The cards of one day tab, one row per time slot, each lesson look a role.
class DaySlotsModel : public RowListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home page makes its day lists")

public:
    enum Role { DualRole = Qt::UserRole + 1, FirstRole, SecondRole };

    using RowListModel::RowListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Takes the day's rows: a list of the same length tells its views only of the rows that
    // differ, a list of another length resets them.
    void setRows(QList<SlotRow> rows);

private:
    QList<SlotRow> m_rows;
};
