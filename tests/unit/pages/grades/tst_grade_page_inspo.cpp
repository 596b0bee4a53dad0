/*
 * Checks a demonstration grades page model that serves fixed figures. Starting it records only a
 * screen view and neither sends nor stores anything. A semester choice changes only the
 * drop-down's value, and its summary and course rows match set lists. Figures are compared as flat
 * "label=value@colour" strings, so one QCOMPARE covers every field of a row. The course test is
 * data driven, with one row per course.
 */
#include "grade_page_inspo_model.h"
#include "page_fixture.h"

#include <QColor>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Joins one figure map's label, value and colour, the colour written as #AARRGGBB, giving text
// such as "Credits=18@#ffef4444" from the summary test.
QString figureText(const QVariant &figure) {
    const QVariantMap map = figure.toMap();
    return map.value(u"label"_s).toString() + u'=' + map.value(u"value"_s).toString() + u'@' +
           map.value(u"color"_s).value<QColor>().name(QColor::HexArgb);
}

// Keeps the figures' order, so a reordered list fails the comparison.
QStringList figureTexts(const QVariantList &figures) {
    QStringList texts;
    for (const QVariant &figure : figures)
        texts << figureText(figure);
    return texts;
}

} // namespace

class TestGradePageInspo : public QObject {
    Q_OBJECT

private slots:
    // The demonstration reads, asks and stores nothing, signed in or not.
    void opensWithItsScreenViewOnly() {
        PageFixture fixture;
        fixture.state.setIsParentalMode(true);
        // The stored state is taken before the page exists, so any write during start would make
        // the final comparison differ.
        const Json stored = fixture.storedState();
        GradePageInspoModel page;
        page.setContext(fixture.context());
        page.start();
        // Exactly one event is expected; the parental mode set above does not change the reported
        // user, which stays "unset".
        QCOMPARE(fixture.sink.events, QStringList{u"screen_view"_s});
        QCOMPARE_JSON(fixture.sink.parameters.value(0),
                      Json({{"screen_name", "gradePageInspo"}, {"user", "unset"}}));
        QVERIFY(fixture.network.sent.isEmpty());
        QCOMPARE_JSON(fixture.storedState(), stored);
    }

    // A choice shows in the box only; every figure stays as it was.
    void semesterChoiceChangesOnlyTheChoice() {
        GradePageInspoModel page;
        // A fresh page has no semester chosen; the last check repeats this on a second fresh page,
        // so the choice made here is not shared between instances.
        QVERIFY(!page.semesterDropDownController()->value());
        QCOMPARE(page.semesterOptions(), (QStringList{u"Fall 2024"_s, u"Spring 2024"_s, u"Fall 2023"_s}));
        // Copies are taken before the choice so the figures after it can be compared with them.
        const QVariantList summary = page.summary();
        const QVariantList courses = page.courses();
        page.semesterDropDownController()->setValue(u"Spring 2024"_s);
        QCOMPARE(page.semesterDropDownController()->value(), std::optional(u"Spring 2024"_s));
        QCOMPARE(page.summary(), summary);
        QCOMPARE(page.courses(), courses);
        QVERIFY(!GradePageInspoModel().semesterDropDownController()->value());
    }

    void summaryFigures() {
        QCOMPARE(figureTexts(GradePageInspoModel().summary()),
                 (QStringList{u"GPA=3.85@#ffce035f"_s, u"Plus Points=+12@#ff10b981"_s,
                              u"Credits=18@#ffef4444"_s}));
    }

    void courses_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QStringList>("figures");
        // Builds a graded course's four figures; only the colour of Average varies per row, the
        // other three keep fixed colours.
        const auto figures = [](const char *weight, const char *plus, const char *exams, const char *average,
                                const char *colour) {
            return QStringList{u"Weight=%1@#ffffffff"_s.arg(QLatin1String(weight)),
                               u"Plus Points=%1@#ff10b981"_s.arg(QLatin1String(plus)),
                               u"Exams=%1@#ffffffff"_s.arg(QLatin1String(exams)),
                               u"Average=%1@%2"_s.arg(QLatin1String(average), QLatin1String(colour))};
        };
        QTest::newRow("A") << 0 << u"Advanced Algorithms"_s << u"CS 4820"_s << u"A"_s
                           << figures("4 Credits", "+3", "3/4", "92.5%", "#ff10b981");
        QTest::newRow("B+") << 1 << u"Database Systems"_s << u"CS 4320"_s << u"B+"_s
                            << figures("3 Credits", "+2", "2/3", "87.3%", "#ff3b82f6");
        QTest::newRow("A-") << 2 << u"Software Engineering"_s << u"CS 4910"_s << u"A-"_s
                            << figures("4 Credits", "+4", "4/4", "89.7%", "#ff10b981");
        QTest::newRow("B") << 3 << u"Machine Learning"_s << u"CS 4780"_s << u"B"_s
                           << figures("3 Credits", "+1", "2/3", "83.2%", "#fff59e0b");
        // An ungraded course gives an empty grade and no figures at all.
        QTest::newRow("no grade: name and subtitle only")
            << 4 << u"Computer Networks"_s << u"CS 4450"_s << QString() << QStringList();
    }
    void courses() {
        QFETCH(int, row);
        const QVariantList courses = GradePageInspoModel().courses();
        // The count guards the row index, since at() on a shorter list would be out of range.
        QCOMPARE(courses.size(), 5);
        const QVariantMap course = courses.at(row).toMap();
        QTEST(course.value(u"name"_s).toString(), "name");
        QFETCH(QString, code);
        // Only the start of the subtitle is fixed, the code followed by " • Prof. ", so the name
        // after it is not checked.
        QVERIFY(course.value(u"subtitle"_s).toString().startsWith(code + u" • Prof. "_s));
        QTEST(course.value(u"grade"_s).toString(), "grade");
        QTEST(figureTexts(course.value(u"figures"_s).toList()), "figures");
    }
};

QTEST_GUILESS_MAIN(TestGradePageInspo)
#include "tst_grade_page_inspo.moc"
