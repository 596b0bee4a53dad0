/*
 * Declares the list model behind the compatibility dialog's rows. It keeps the rows as QPointer,
 * so a destroyed row model reads as null instead of dangling, and its owner walks rows() to reach
 * each live row.
 */
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class FullYearCourseEditModel;

// The pair rows of the compatibility dialog, each with its row model and its key
// ("Keyeqe_<index>_of_<count>").
class CoursePairRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The compatibility dialog makes its rows")

public:
    // The roles start above Qt::UserRole so they never clash with Qt's built-in roles.
    enum Role { PairRole = Qt::UserRole + 1, KeyRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRows(QList<FullYearCourseEditModel *> rows);
    const QList<QPointer<FullYearCourseEditModel>> &rows() const { return m_rows; }

private:
    QList<QPointer<FullYearCourseEditModel>> m_rows;
};
