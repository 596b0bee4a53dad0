/*
 * CourseListModel keeps one Row per course, pairing the raw record with its precomputed look and a
 * hidden flag, and serves the look's fields as roles. setCourses rebuilds every row and lets
 * replaceRows decide what views hear. VisibleCoursesModel filters on HiddenRole, so hiding works
 * by flag rather than by removing rows. courseRow maps a shown row back for open.
 */
#include "pages/grades/course_component/course_list_model.h"

#include "pages/shared/record_fields.h"

#include <QColor>

int CourseListModel::rowCount(const QModelIndex &parent) const {
    // A flat list: only the invisible root has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CourseListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    const CourseRowLook &look = row.look;
    switch (role) {
    case NameRole:
        return look.name;
    case AverageCounterRole:
        return look.averageCounter;
    case WeightRole:
        return look.weight;
    case PlusPointsRole:
        return look.plusPoints;
    case PlusPointsBoxRole:
        // Colours are stored as QRgb in the look and wrapped into QColor only when a view asks.
        return QColor::fromRgba(look.plusPointsBox);
    case PlusPointsColorRole:
        return QColor::fromRgba(look.plusPointsColor);
    case AverageRole:
        return look.average;
    case BackgroundRole:
        return QColor::fromRgba(look.background);
    case HiddenRole:
        return row.hidden;
    default:
        return {};
    }
}

QHash<int, QByteArray> CourseListModel::roleNames() const {
    return {{NameRole, "name"},
            {AverageCounterRole, "averageCounter"},
            {WeightRole, "weight"},
            {PlusPointsRole, "plusPoints"},
            {PlusPointsBoxRole, "plusPointsBox"},
            {PlusPointsColorRole, "plusPointsColor"},
            {AverageRole, "average"},
            {BackgroundRole, "background"},
            {HiddenRole, "hidden"}};
}

void CourseListModel::setCourses(const Json &courses, bool hideWithoutAverage) {
    const Json &list = listOrEmpty(courses);
    QList<Row> rows;
    rows.reserve(qsizetype(list.size()));
    for (const Json &course : list) {
        CourseRowLook look = courseRowLook(course);
        // Hidden only when the caller asks for it and the look marks the course without an
        // average; the row stays in m_rows either way.
        const bool hidden = hideWithoutAverage && look.withoutAverage;
        rows.append({course, std::move(look), hidden});
    }
    replaceRows(m_rows, std::move(rows), [](const Row &shown, const Row &next) {
        // Rows compare by what they show, not by the raw course, so a record whose shown fields
        // did not change causes no update.
        return shown.look == next.look && shown.hidden == next.hidden;
    });
}

void CourseListModel::open(const AppContext &context, int row) const {
    // An out-of-range row does nothing.
    if (row < 0 || row >= m_rows.size())
        return;
    pushCourseExams(context, m_rows.at(row).course, m_target);
}

VisibleCoursesModel::VisibleCoursesModel(CourseListModel *courses, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_courses(courses) {
    setSourceModel(courses);
}

int VisibleCoursesModel::courseRow(int shownRow) const {
    return mapToSource(index(shownRow, 0)).row();
}

bool VisibleCoursesModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const {
    return !sourceModel()->index(sourceRow, 0, sourceParent).data(CourseListModel::HiddenRole).toBool();
}
