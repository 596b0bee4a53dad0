/*
 * Exposes the dialog's row models to QML as a flat list: each row gives its
 * FullYearCourseEditModel under the "pair" role and a positional key under "key", and setRows
 * swaps the whole list inside one model reset.
 */
#include "course_pair_rows_model.h"

#include "full_year_course_edit_model.h"

using namespace Qt::StringLiterals;

int CoursePairRowsModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CoursePairRowsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    switch (role) {
    case PairRole:
        // A row whose model has been destroyed yields a null QObject here, because the QPointer
        // clears itself.
        return QVariant::fromValue<QObject *>(m_rows.at(index.row()).data());
    case KeyRole:
        return u"Keyeqe_%1_of_%2"_s.arg(index.row()).arg(m_rows.size());
    default:
        return {};
    }
}

QHash<int, QByteArray> CoursePairRowsModel::roleNames() const {
    return {{PairRole, "pair"}, {KeyRole, "key"}};
}

void CoursePairRowsModel::setRows(QList<FullYearCourseEditModel *> rows) {
    beginResetModel();
    m_rows.clear();
    for (FullYearCourseEditModel *row : rows)
        m_rows.append(row);
    endResetModel();
}
