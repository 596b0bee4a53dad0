/*
 * Tests the semester view page, which receives a semester record through its route arguments under
 * "semesterCourses". The data-driven case feeds well-formed, partial, missing and wrongly typed
 * records and checks the title, average, colors and course rows. The other cases check that
 * opening a row routes to the exams page with the record's own period, and that rows follow the
 * store's hiding flag. They also check that emptiness matches the grades tab for the same record,
 * and that back with nothing below goes to the grades route. A QAbstractItemModelTester watches
 * every course list, so an inconsistent model signal fails the test.
 */
#include "page_fixture.h"
#include "pages/grades/grades/grades_model.h"
#include "semester_view_model.h"
#include "started_page.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using SemesterViewPage = StartedPage<SemesterViewModel>;

// Expected ARGB values of the two colors the average and plus points can take; they are compared
// as raw rgba() numbers, not as QColor objects.
constexpr QRgb cyan = 0xFF02FFF4;
constexpr QRgb magenta = 0xFFCE035F;

// One course with an average and one flagged as having none; some info fields hold text or null
// where a boolean might be expected. The first data row expects average 4.5 with cyan and plus
// points with magenta.
const char *pastSemester = R"({"info":{"periodName":"HS 2025","periodId":7,"average":4.5,"plusPoints":-1,
    "isAverageEnough":"True","isPlusPointsPositive":null},
    "data":[{"courseId":1,"courseName":"Latein","courseCounts":true,"grades":[],"info":{"average":4.5}},
            {"courseId":2,"courseName":"Physik","courseCounts":true,"grades":[],"info":{"average":null,
             "isNoCourseAvg":true}}]})";

// Reads the name role of every row the courses model currently reports, so a course hidden by the
// store drops out of the list.
QStringList shownNames(const SemesterViewModel &model) {
    QStringList names;
    for (int row = 0; row < model.courses()->rowCount(); ++row)
        names.append(model.courses()->index(row, 0).data(CourseListModel::NameRole).toString());
    return names;
}

} // namespace

class TestSemesterView : public QObject {
    Q_OBJECT

private slots:
    // The record column holds raw JSON text; an empty record means the argument key is left out
    // entirely.
    void showsTheHandedOverSemester_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("hasSemester");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("average");
        QTest::addColumn<quint32>("averageColor");
        QTest::addColumn<quint32>("plusPointsColor");
        QTest::addColumn<QStringList>("courses");
        // Both courses show, Physik included despite its null average, because a fresh fixture's
        // store is not hiding courses without an average.
        QTest::newRow("past semester")
            << pastSemester << true << "HS 2025"
            << "4.5" << quint32(cyan) << quint32(magenta) << QStringList{u"Latein"_s, u"Physik"_s};
        // An integer average 5 is expected as the text "5"; a true isPlusPointsPositive gives the
        // plus points cyan while the average stays magenta.
        QTest::newRow("empty course list")
            << R"({"info":{"periodName":"FS 2025","average":5,"isPlusPointsPositive":true},"data":[]})"
            << true << "FS 2025"
            << "5" << quint32(magenta) << quint32(cyan) << QStringList{};
        // With neither data nor average, the average reads as the text "null" and both colors are
        // magenta, yet hasSemester is still true.
        QTest::newRow("no course list") << R"({"info":{"periodName":"FS 2025"}})" << true << "FS 2025"
                                        << "null" << quint32(magenta) << quint32(magenta) << QStringList{};
        // A tapped notification names the page without its record.
        QTest::newRow("no record") << "" << false << ""
                                   << "null" << quint32(magenta) << quint32(magenta) << QStringList{};
        // A JSON array where an object is expected is treated like no record at all.
        QTest::newRow("record of another kind")
            << "[1,2]" << false << ""
            << "null" << quint32(magenta) << quint32(magenta) << QStringList{};
    }
    void showsTheHandedOverSemester() {
        QFETCH(QString, record);
        PageFixture f;
        // An empty record leaves the arguments an empty object, so the key is absent rather than
        // null.
        const Json arguments =
            record.isEmpty() ? Json::object() : Json{{"semesterCourses", Json::parse(record.toStdString())}};
        SemesterViewPage page(f, arguments);
        // The tester checks the courses model's structure now and on every later signal, reporting
        // breaches as QtTest failures.
        QAbstractItemModelTester tester(page.model.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const SemesterViewModel &model = page.model;
        QTEST(model.hasSemester(), "hasSemester");
        QTEST(model.periodName(), "title");
        QTEST(model.average(), "average");
        QTEST(model.averageColor().rgba(), "averageColor");
        QTEST(model.plusPointsColor().rgba(), "plusPointsColor");
        QTEST(shownNames(model), "courses");
        // coursesEmpty must agree with the visible rows in every data row, not only in those with
        // no courses.
        QCOMPARE(model.coursesEmpty(), shownNames(model).isEmpty());
    }

    // Every row opens its exams with the shown semester's period, whatever the current one is.
    void rowsOpenWithTheSemestersPeriod() {
        PageFixture f;
        SemesterViewPage page(f, Json{{"semesterCourses", Json::parse(pastSemester)}});
        QAbstractItemModelTester tester(page.model.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        SemesterViewModel &model = page.model;
        // The argument is a row, not a courseId: row 1 is Physik (courseId 2), while courseId 1
        // would be Latein.
        model.openCourse(1);
        // Only the path before any query is compared; the values travel as page arguments.
        QCOMPARE(f.router.location().section(u'?', 0, 0), u"/exams2"_s);
        // Each default is the opposite of the expected value, so a missing key fails: isSemester
        // must be present and false, and periodId must be 7 from the record.
        QCOMPARE(f.pageArguments().value("periodId", 0), 7);
        QCOMPARE(f.pageArguments().value("isSemester", true), false);
        QCOMPARE(f.pageArguments().value("course", Json()).value("courseName", std::string()), "Physik");
    }

    // Hiding courses without an average is the store's, and the rows follow it.
    void rowsFollowTheHidingOfCoursesWithoutAverage() {
        PageFixture f;
        SemesterViewPage page(f, Json{{"semesterCourses", Json::parse(pastSemester)}});
        QAbstractItemModelTester tester(page.model.courses(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        SemesterViewModel &model = page.model;
        // The flag changes inside state.update, which notifies the store's watchers; the rows are
        // read straight afterwards without an event loop turn, so they must follow synchronously.
        f.state.update([&f] { f.state.setIsNoGradeInvisible(true); });
        QCOMPARE(shownNames(model), QStringList{u"Latein"_s});
        f.state.update([&f] { f.state.setIsNoGradeInvisible(false); });
        QCOMPARE(shownNames(model), (QStringList{u"Latein"_s, u"Physik"_s}));
    }

    // Whether the list is empty is decided as the grades tab decides it for the same semester:
    // courses hidden for want of an average leave a list that is not empty.
    void emptyAsTheGradesTabDecides_data() {
        // data is the course array placed in the record, hiding is the store flag set before
        // either page is built, and empty is the expected coursesEmpty.
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("hiding");
        QTest::addColumn<bool>("empty");
        const QString withoutAverage =
            uR"([{"courseId":2,"courseName":"Physik","courseCounts":true,"info":{"average":null,"isNoCourseAvg":true}}])"_s;
        QTest::newRow("only courses without an average, hidden") << withoutAverage << true << false;
        QTest::newRow("only courses without an average, shown") << withoutAverage << false << false;
        QTest::newRow("no courses, hiding") << u"[]"_s << true << true;
        QTest::newRow("no courses") << u"[]"_s << false << true;
    }
    void emptyAsTheGradesTabDecides() {
        QFETCH(QString, data);
        QFETCH(bool, hiding);
        PageFixture f;
        // Set before both pages are built, so the view and the tab start under the same hiding.
        f.state.setIsNoGradeInvisible(hiding);
        const Json semester = {{"info", {{"periodName", "HS 2025"}, {"periodId", 7}}},
                               {"data", Json::parse(data.toStdString())}};
        SemesterViewPage view(f, Json{{"semesterCourses", semester}});
        QAbstractItemModelTester viewTester(view.model.courses(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The grades tab is opened with isSemester true and the same record, which is the
        // reference the view is measured against.
        StartedPage<GradesModel> tab(f, Json{{"isSemester", true}, {"semesterCourses", semester}});
        QAbstractItemModelTester tabTester(tab.model.courses(),
                                           QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The visible row counts must match as well, not only the empty flag.
        QCOMPARE(view.model.courses()->rowCount(), tab.model.courses()->rowCount());
        QCOMPARE(tab.model.coursesEmpty(), view.model.coursesEmpty());
        QTEST(view.model.coursesEmpty(), "empty");
    }

    // Opened by its route alone, the way back leads to the grades tab.
    void backWithNothingBelowOpensTheGrades() {
        PageFixture f;
        // Only this route is navigated to, so there is no earlier page for back to return to.
        f.router.goNamed(u"SemesterView"_s);
        // A bare model without StartedPage and without arguments: back must still work when no
        // record was handed over.
        SemesterViewModel model;
        model.setContext(f.context());
        model.back();
        QCOMPARE(f.router.location(), u"/grades"_s);
    }
};

QTEST_MAIN(TestSemesterView)
#include "tst_semester_view.moc"
