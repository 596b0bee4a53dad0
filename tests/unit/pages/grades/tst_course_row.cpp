/*
 * Tests how one course's JSON becomes the texts and colours of its row, how the list model with
 * its filtered view hides courses without an average, and how a tap pushes the exam list with the
 * course and its target. The data rows hold JSON text that is parsed for each row.
 */
#include "page_fixture.h"
#include "pages/grades/course_component/course_list_model.h"
#include "pages/grades/course_component/course_row.h"

#include <QAbstractItemModelTester>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

Json parsed(const char *text) {
    return Json::parse(text);
}

} // namespace

class TestCourseRow : public QObject {
    Q_OBJECT

private slots:
    // The plus-points colours count as positive whenever isPlusPointsPositive is present and not
    // null: true, false and " " all give positive, while null and a missing key do not. The
    // average is shown as written ("5.0" stays "5.0") and becomes "--" when null or missing.
    // withoutAverage is set only for the boolean true, not for the string "true".
    void look_data() {
        QTest::addColumn<QString>("info"); // the "info" object of the course
        QTest::addColumn<QString>("average");
        QTest::addColumn<QString>("plusPoints");
        QTest::addColumn<bool>("plusPositive");
        QTest::addColumn<bool>("withoutAverage");
        QTest::newRow("flag true, average 5") << R"({"average":5,"plusPoints":1,"isPlusPointsPositive":true})"
                                              << "5"
                                              << "1" << true << false;
        QTest::newRow("flag false still set, average 5.0")
            << R"({"average":5.0,"plusPoints":1.5,"isPlusPointsPositive":false})"
            << "5.0"
            << "1.5" << true << false;
        QTest::newRow("flag blank text") << R"({"average":4.25,"plusPoints":0,"isPlusPointsPositive":" "})"
                                         << "4.25"
                                         << "0" << true << false;
        QTest::newRow("flag null, average null")
            << R"({"average":null,"plusPoints":-0.5,"isPlusPointsPositive":null,"isNoCourseAvg":true})"
            << "--"
            << "-0.5" << false << true;
        QTest::newRow("flag and average missing") << R"({"plusPoints":"2"})"
                                                  << "--"
                                                  << "2" << false << false;
        QTest::newRow("no-average flag not true") << R"({"isNoCourseAvg":"true"})"
                                                  << "--"
                                                  << "null" << false << false;
    }
    // plusPositive picks one of the two box and text colour pairs. QTEST compares against the data
    // column with the same name.
    void look() {
        QFETCH(QString, info);
        Json course{{"courseName", "Mathematik"}, {"courseCounts", true}, {"info", parsed(info.toUtf8())}};
        const CourseRowLook look = courseRowLook(course);
        QTEST(look.average, "average");
        QTEST(look.plusPoints, "plusPoints");
        QFETCH(bool, plusPositive);
        QCOMPARE(look.plusPointsBox, plusPositive ? 0x4C02FFF4u : 0x4CCE035Fu);
        QCOMPARE(look.plusPointsColor, plusPositive ? 0xFF02FFF4u : 0xFFCE035Fu);
        QTEST(look.withoutAverage, "withoutAverage");
    }

    // The lighter background comes only from the boolean courseCounts true; the string "true" gets
    // the other one. Missing fields show as "null", and a course that is not an object shows
    // "null" in all three texts.
    void textsAndBackground_data() {
        QTest::addColumn<QString>("course");
        QTest::addColumn<QStringList>("texts"); // name, counter, weight
        QTest::addColumn<uint>("background");
        QTest::newRow("counts") << R"({"courseName":"Deutsch","courseCounts":true,
            "info":{"averageCounter":3,"weight":2.0}})"
                                << QStringList{"Deutsch", "3", "2.0"} << 0xFF262D34u;
        QTest::newRow("does not count") << R"({"courseName":"Sport","courseCounts":false,
            "info":{"averageCounter":0,"weight":1}})"
                                        << QStringList{"Sport", "0", "1"} << 0xFF1A1F24u;
        QTest::newRow("nothing but a name") << R"({"courseName":"Musik","courseCounts":"true"})"
                                            << QStringList{"Musik", "null", "null"} << 0xFF1A1F24u;
        QTest::newRow("not an object") << "[1]" << QStringList{"null", "null", "null"} << 0xFF1A1F24u;
    }
    void textsAndBackground() {
        QFETCH(QString, course);
        const CourseRowLook look = courseRowLook(parsed(course.toUtf8()));
        QTEST((QStringList{look.name, look.averageCounter, look.weight}), "texts");
        QTEST(uint(look.background), "background");
    }

    // Hidden exactly when the course has no average and such courses are hidden.
    void hiddenUnderTheEyeControl_data() {
        QTest::addColumn<QString>("info");
        QTest::addColumn<bool>("hiding");
        QTest::addColumn<int>("shown");
        QTest::newRow("no average, hiding") << R"({"isNoCourseAvg":true})" << true << 1;
        QTest::newRow("no average, showing") << R"({"isNoCourseAvg":true})" << false << 2;
        QTest::newRow("flag false, hiding") << R"({"isNoCourseAvg":false})" << true << 2;
        QTest::newRow("flag absent, hiding") << R"({})" << true << 2;
    }
    // Course A varies by row while B always has an average, so one row is shown only when A is
    // hidden, and B is always the last visible row.
    void hiddenUnderTheEyeControl() {
        QFETCH(QString, info);
        QFETCH(bool, hiding);
        const Json list = Json::array({Json{{"courseName", "A"}, {"info", parsed(info.toUtf8())}},
                                       Json{{"courseName", "B"}, {"info", {{"average", 4.5}}}}});
        CourseListModel courses;
        // Both testers are attached before setCourses, so they check every row signal the two
        // models emit.
        QAbstractItemModelTester coursesTester(&courses,
                                               QAbstractItemModelTester::FailureReportingMode::QtTest);
        VisibleCoursesModel shown(&courses);
        QAbstractItemModelTester shownTester(&shown, QAbstractItemModelTester::FailureReportingMode::QtTest);
        courses.setCourses(list, hiding);
        QTEST(shown.rowCount(), "shown");
        QCOMPARE(shown.index(shown.rowCount() - 1, 0).data(CourseListModel::NameRole).toString(), u"B"_s);
        // The eye control turned: the same rows change, none is rebuilt.
        courses.setCourses(list, !hiding);
        // The source model keeps both rows in every row; only the filtered view changes.
        QCOMPARE(courses.rowCount(), 2);
    }

    void tapPushesTheExamList_data() {
        // -1 in either column means the target leaves that field unset.
        QTest::addColumn<qint64>("periodId"); // -1: none
        QTest::addColumn<int>("isSemester");  // -1: none
        QTest::addColumn<QStringList>("query");
        QTest::newRow("all three") << qint64(12) << 1
                                   << QStringList{"course", "periodId=12", "isSemester=true"};
        QTest::newRow("no period id") << qint64(-1) << 0 << QStringList{"course", "isSemester=false"};
        QTest::newRow("course only") << qint64(-1) << -1 << QStringList{"course"};
    }
    void tapPushesTheExamList() {
        QFETCH(qint64, periodId);
        QFETCH(int, isSemester);
        PageFixture fixture{PageFixture::ScriptedServer};
        const Json course = parsed(R"({"courseId":3,"courseName":"Chemie","info":{"average":5.0}})");
        CourseRowTarget target;
        // Only the set fields should show up in the query, as isSemester=true or isSemester=false.
        if (periodId >= 0)
            target.periodId = periodId;
        if (isSemester >= 0)
            target.isSemester = isSemester == 1;
        pushCourseExams(fixture.context(), course, target);
        const QUrl location(fixture.router.location());
        QCOMPARE(location.path(), u"/exams2"_s);
        QStringList sent;
        // The course key is compared without its value, because the course itself travels as a
        // page argument and is checked below.
        for (const auto &[key, value] : QUrlQuery(location).queryItems(QUrl::FullyDecoded))
            sent.append(key == u"course"_s ? key : key + u'=' + value);
        QFETCH(QStringList, query);
        // Both lists are sorted, because the order of the query items is not fixed by the test.
        sent.sort();
        query.sort();
        QCOMPARE(sent, query);
        QCOMPARE(writeJson(fixture.pageArguments().at("course")), writeJson(course));
        // The tap records the tap event first and then the navigation event.
        QCOMPARE(fixture.sink.events,
                 (QStringList{u"COURSE_COMPONENT_listContainer_ON_TAP"_s, u"listContainer_navigate_to"_s}));
    }
};

// Runs the tests under a non-GUI application object.
QTEST_GUILESS_MAIN(TestCourseRow)
#include "tst_course_row.moc"
