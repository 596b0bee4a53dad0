#pragma once

#include "actions/shared_load.h"
#include "components/cards/no_permission_component_models.h"
#include "pages/grades/course_component/course_list_model.h"
#include "pages/grades/grades_load.h"
#include "shell/page_model.h"
#include "vantor/guarded_task.h"
#include "vantor/kit/pending_action.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QDebug>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The tap event of one control in the wide and in the compact layout.
struct LayoutEvent {
    QString wide;
    QString compact;
    const QString &in(bool compactLayout) const { return compactLayout ? compact : wide; }
};

// The tap events of a page's controls.
struct GradesPageEvents {
    LayoutEvent pull;
    LayoutEvent sort;
    LayoutEvent hide; // the open eye
    LayoutEvent show; // the crossed eye
    LayoutEvent semesterList;
};

// What the grades tab and the older grades page share: the load of the current grades with one
// token renewal, the course list with courses without an average hidden on request, the four
// sort states and the access-denied card after a 404.
class GradesPageModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the grades pages")
    Q_PROPERTY(QString periodName READ periodName NOTIFY viewChanged)
    Q_PROPERTY(QString average READ average NOTIFY viewChanged)
    Q_PROPERTY(QColor averageColor READ averageColor NOTIFY viewChanged)
    Q_PROPERTY(QString plusPoints READ plusPoints NOTIFY viewChanged)
    Q_PROPERTY(QColor plusPointsColor READ plusPointsColor NOTIFY viewChanged)
    Q_PROPERTY(VisibleCoursesModel *courses READ courses CONSTANT)
    Q_PROPERTY(bool coursesEmpty READ coursesEmpty NOTIFY viewChanged)
    Q_PROPERTY(QString sortIcon READ sortIcon NOTIFY viewChanged)
    Q_PROPERTY(bool hidesCoursesWithoutAverage READ hidesCoursesWithoutAverage NOTIFY viewChanged)
    Q_PROPERTY(QString eyeIcon READ eyeIcon NOTIFY viewChanged)
    Q_PROPERTY(bool hasGradeAccess READ hasGradeAccess NOTIFY viewChanged)
    Q_PROPERTY(bool showSemesterList READ showSemesterList NOTIFY viewChanged)
    Q_PROPERTY(NoPermissionComponentModel *noPermissionComponentModel READ noPermissionComponentModel NOTIFY
                   servicesChanged)

public:
    GradesPageModel(QString elementType, QString screenName, GradesPageEvents events,
                    QObject *parent = nullptr);
    ~GradesPageModel() override;

    // One request and its storing: true after a stored answer and after a 404.
    QCoro::Task<bool> fetchGrades();
    // The fetch, and after a failure one token renewal and one repeat.
    QCoro::Task<LoadOutcome> updateGradesOutcome();
    QCoro::Task<bool> updateGrades();
    // Tests renew the token their own way; unset: the application's renewal.
    void setTokenRenewal(std::function<QCoro::Task<bool>()> renew) { m_renew = std::move(renew); }

    // Compact below 1000 wide and below 500 high; wide at every other size.
    Q_INVOKABLE static bool isCompactLayout(qreal width, qreal height);
    Q_INVOKABLE void openCourse(int shownRow);

    // A pull on a list: the load, then "Updated" or "Fehlgeschlagen"; none when a newer load
    // took its place.
    QCoro::Task<std::optional<bool>> pullAction(bool compact);
    Q_INVOKABLE PendingAction *pullToRefresh(bool compact);
    Q_INVOKABLE void sort(bool compact);
    Q_INVOKABLE void toggleHiding(bool compact);
    Q_INVOKABLE void openSemesters(bool compact);
    std::optional<bool> wideListRefreshResult() const { return m_wideListRefreshResult; }
    std::optional<bool> compactListRefreshResult() const { return m_compactListRefreshResult; }

    // The period summary's figures, each coloured by its presence flag.
    QString periodName() const;
    QString average() const;
    QColor averageColor() const;
    QString plusPoints() const;
    QColor plusPointsColor() const;
    VisibleCoursesModel *courses() const { return m_visibleCourses; }
    bool coursesEmpty() const { return m_courses->rowCount() == 0; }
    bool sortByAverage() const { return m_sortByAverage; }
    bool sortReversed() const { return m_sortReversed; }
    QString sortIcon() const;
    bool hidesCoursesWithoutAverage() const;
    QString eyeIcon() const;
    bool hasGradeAccess() const { return m_hasGradeAccess; }
    virtual bool showSemesterList() const;
    NoPermissionComponentModel *noPermissionComponentModel() const { return m_noPermissionComponentModel; }

    void dispose() override;

signals:
    void viewChanged();

protected:
    void contextSet() override;
    void routeValuesChanged() override { followStore(); }
    // The grades tab marks its loads in the store.
    virtual bool marksRefreshing() const { return false; }
    // A load the user asked for has ended as asked (stored, or denied).
    virtual void loadEnded() {}
    // The summary and the list shown, and what the rows pass on; the stored current grades by
    // default.
    virtual const Json &summary() const;
    virtual const Json &shownCourses() const;
    virtual CourseRowTarget rowTarget() const;
    // Brings the rows and every shown value in line with the store and the route values.
    void followStore();

private:
    GradesPageEvents m_events;
    std::optional<bool> m_wideListRefreshResult;
    std::optional<bool> m_compactListRefreshResult;
    std::function<QCoro::Task<bool>()> m_renew;
    bool m_sortByAverage = false;
    bool m_sortReversed = false;
    bool m_hasGradeAccess = true;
    CourseListModel *m_courses;
    VisibleCoursesModel *m_visibleCourses;
    QPointer<NoPermissionComponentModel> m_noPermissionComponentModel;
    LoadSerial m_loadSerial = std::make_shared<quint64>(0);
    std::shared_ptr<int> m_runningLoads = std::make_shared<int>(0);
};
