#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// A list model whose rows are replaced all at once, as a store change brings them.
class RowListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QAbstractListModel::QAbstractListModel;

protected:
    // A changed count resets the model. Otherwise each row is taken over in place and reported
    // only when it differs by same(shown, next), so views keep their items and redraw only those.
    template <class Row, class Same> void replaceRows(QList<Row> &shown, QList<Row> next, Same same) {
        if (next.size() != shown.size()) {
            beginResetModel();
            shown = std::move(next);
            endResetModel();
            return;
        }
        for (qsizetype i = 0; i < next.size(); ++i) {
            const bool differs = !same(shown.at(i), next.at(i));
            shown[i] = std::move(next[i]);
            if (differs)
                emit dataChanged(index(int(i)), index(int(i)));
        }
    }
};
