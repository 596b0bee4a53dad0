#include "home_view_setup.h"

#include <QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

// Opens the grades tab as a student or a parent, or one past semester, for the view cases.
class GradesDriver : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool parental READ parental WRITE setParental)
    Q_PROPERTY(QString location READ location)

public:
    explicit GradesDriver(HomeViewFixture &fixture)
        : m_fixture(fixture) {
        // A current semester, so the semester settings have one to open.
        fixture.state().setSemester(Json::parse(R"([{"info":{"periodName":"HS 2026","isCurrent":true}}])"));
    }

    bool parental() const { return m_fixture.state().isParentalMode(); }
    void setParental(bool parental) { m_fixture.state().setIsParentalMode(parental); }
    QString location() const { return m_fixture.services().router()->location(); }

    Q_INVOKABLE void openGrades() { m_fixture.services().router()->goNamed(u"Grades"_s); }
    Q_INVOKABLE void openSemester() {
        m_fixture.services().router()->goNamed(
            u"Grades"_s,
            {{u"isSemester"_s, u"true"_s},
             {u"semesterCourses"_s,
              uR"({"info":{"periodName":"FS 2026","periodId":1,"average":4.75},"data":[{"courseName":"Latein","info":{"average":5.0}}]})"_s}});
    }

private:
    HomeViewFixture &m_fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(grades, HomeViewSetup<GradesDriver>)
#include "tst_grades.moc"
