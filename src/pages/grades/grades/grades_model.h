#pragma once

#include "pages/grades/grades_page_model.h"
#include "vantor/kit/pending_action.h"

// The grades tab: the current period's summary and courses, reloaded when it opens; opened with
// "isSemester" and "semesterCourses" the read-only view of one past semester (semester mode).
class GradesModel : public GradesPageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isSemester READ isSemester NOTIFY viewChanged)
    Q_PROPERTY(QString courseCount READ courseCount NOTIFY viewChanged)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY viewChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY viewChanged)
    Q_PROPERTY(bool showSemesterSettings READ showSemesterSettings NOTIFY viewChanged)

public:
    explicit GradesModel(QObject *parent = nullptr);

    // The page's first load after its first frame; none in semester mode.
    QCoro::Task<std::optional<bool>> firstLoad();
    QCoro::Task<bool> refreshAction();

    Q_INVOKABLE PendingAction *refresh();
    Q_INVOKABLE void openSemesterSettings();
    Q_INVOKABLE void back();

    bool isSemester() const { return m_isSemester; }
    // How many courses have an average; "--" in semester mode.
    QString courseCount() const;
    bool isRefreshing() const;
    bool isLoading() const { return m_isLoading; }
    bool showSemesterList() const override;
    // Only where the editor has a current semester to open.
    bool showSemesterSettings() const;

protected:
    void contextSet() override;
    void routeValuesChanged() override;
    void pageStarted() override;
    bool marksRefreshing() const override { return true; }
    void loadEnded() override;
    // The semester's "info" and "data" in semester mode.
    const Json &summary() const override;
    const Json &shownCourses() const override;
    CourseRowTarget rowTarget() const override;

private:
    void readRouteValues();

    bool m_isSemester = false;
    Json m_semester;
    Json m_semesterCourses;
    bool m_isLoading = false;
    bool m_started = false;
};
