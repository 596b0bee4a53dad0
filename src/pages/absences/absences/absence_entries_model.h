#pragma once

#include "vantor/json/json_value.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The entry cards of one of the absences tab's two lists, in stored order.
class AbsenceEntriesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the absences page model")

public:
    enum class List { Absences, Other };
    enum Role { CourseRole = Qt::UserRole + 1, DateRole, StatusRole, PillTextColorRole, PillColorRole };

    AbsenceEntriesModel(List list, QObject *parent);

    // Shows these records; rows change only when the records do.
    void setRecords(const Json &records);
    const Json &record(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    List m_list;
    Json m_records = Json::array();
};
