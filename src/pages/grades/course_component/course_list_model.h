#pragma once

#include "app_context.h"
#include "pages/grades/course_component/course_row.h"
#include "pages/shared/row_list_model.h"

#include <QList>
#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

// The rows of one course list, in the list's order, each course's look a set of roles.
class CourseListModel : public RowListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Course lists belong to their page models")

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        AverageCounterRole,
        WeightRole,
        PlusPointsRole,
        PlusPointsBoxRole,
        PlusPointsColorRole,
        AverageRole,
        BackgroundRole,
        HiddenRole,
    };

    using RowListModel::RowListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Takes the shown list (anything but a list shows no rows). A list of the same length tells
    // its views only of the rows that differ; another length resets them.
    void setCourses(const Json &courses, bool hideWithoutAverage);
    // Where every row leads.
    void setTarget(CourseRowTarget target) { m_target = target; }
    // The tap on a row: the course's exam list.
    void open(const AppContext &context, int row) const;

private:
    struct Row {
        Json course;
        CourseRowLook look;
        bool hidden = false;
    };
    QList<Row> m_rows;
    CourseRowTarget m_target;
};

// The rows a list shows: those of its course list that are not hidden, in the same order.
class VisibleCoursesModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Course lists belong to their page models")

public:
    explicit VisibleCoursesModel(CourseListModel *courses, QObject *parent = nullptr);

    CourseListModel *courses() const { return m_courses; }
    // The course list's row of a shown row.
    int courseRow(int shownRow) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    CourseListModel *m_courses;
};
