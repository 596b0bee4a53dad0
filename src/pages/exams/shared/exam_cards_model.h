#pragma once

#include "vantor/json/json_value.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The exam cards of one course, in the order of its "grades" list.
class ExamCardsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { TitleRole = Qt::UserRole + 1, DateRole, WeightRole, ValueRole, StrokedRole, PassedRole };

    using QAbstractListModel::QAbstractListModel;

    // A course without a "grades" list shows no cards.
    void setCourse(const Json &course);
    const Json &exam(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    Json m_exams = Json::array();
};
