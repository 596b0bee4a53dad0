#pragma once

#include "pages/grades/course_component/course_list_model.h"
#include "shell/page_model.h"

#include <QColor>

// One past semester as it was handed over by route ("semesterCourses"): its name, average and
// plus points, and its courses as course rows that open their exams with the semester's own
// period. It loads and stores nothing; only its rows follow the store (hiding courses without an
// average).
class SemesterViewModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasSemester READ hasSemester NOTIFY changed)
    Q_PROPERTY(QString periodName READ periodName NOTIFY changed)
    Q_PROPERTY(QString average READ average NOTIFY changed)
    Q_PROPERTY(QColor averageColor READ averageColor NOTIFY changed)
    Q_PROPERTY(QString plusPoints READ plusPoints NOTIFY changed)
    Q_PROPERTY(QColor plusPointsColor READ plusPointsColor NOTIFY changed)
    Q_PROPERTY(VisibleCoursesModel *courses READ courses CONSTANT)
    Q_PROPERTY(bool coursesEmpty READ coursesEmpty NOTIFY changed)

public:
    explicit SemesterViewModel(QObject *parent = nullptr);

    // A record that is an object; a tapped notification opens the page without one.
    bool hasSemester() const { return m_semester.is_object(); }
    QString periodName() const;
    QString average() const;
    QColor averageColor() const;
    QString plusPoints() const;
    QColor plusPointsColor() const;
    VisibleCoursesModel *courses() const { return m_visibleCourses; }
    // Courses hidden for want of an average leave the list not empty, as on the grades tab.
    bool coursesEmpty() const { return m_courses->rowCount() == 0; }

    Q_INVOKABLE void openCourse(int shownRow);
    // The page below, or the grades tab when the page was opened by its route alone.
    Q_INVOKABLE void back();

protected:
    void contextSet() override;
    void routeValuesChanged() override;

private:
    void showRows();

    Json m_semester;
    CourseListModel *m_courses;
    VisibleCoursesModel *m_visibleCourses;
};
