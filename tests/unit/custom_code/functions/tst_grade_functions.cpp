/*
 * Tests the grade helpers that work on Json course and semester data. They cover the needed-grade
 * calculator, which parses text input and prints two decimals or "--", and the stable in-place
 * sort by name or by average. They also cover counting numeric averages, finding the current
 * semester, building a full-year record and comparing the weight and course-count fields of two
 * courses.
 */
#include "custom_code/functions/grade_functions.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Joins the courseName of every course with commas, writing ? where the key is missing, so a whole
// order compares as one string.
QString names(const Json &courses) {
    QStringList result;
    for (const Json &course : courses)
        result.append(QString::fromStdString(course.value("courseName", std::string("?"))));
    return result.join(u',');
}

} // namespace

class TestGradeFunctions : public QObject {
    Q_OBJECT

private slots:
    void calculator_data() {
        QTest::addColumn<QString>("desired");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<double>("average");
        QTest::addColumn<double>("weightAverage");
        QTest::addColumn<double>("counter");
        QTest::addColumn<QString>("result");
        // Every row fits (desired × (weightAverage × counter + weight) − average × weightAverage ×
        // counter) / weight; here (4.5 × 4 − 12) / 1 = 6.
        QTest::newRow("needs a 6") << u"4.5"_s << u"1"_s << 4.0 << 1.0 << 3.0 << u"6.00"_s;
        // (4.25 × 3 − 8) / 1 = 4.75.
        QTest::newRow("preset 4.25") << u"4.25"_s << u"1.0"_s << 4.0 << 1.0 << 2.0 << u"4.75"_s;
        // (4.5 × 4 − 8) / 2 = 5.
        QTest::newRow("double weight") << u"4.5"_s << u"2"_s << 4.0 << 1.0 << 2.0 << u"5.00"_s;
        QTest::newRow("no grade yet") << u"4.5"_s << u"1.0"_s << 0.0 << 0.0 << 0.0 << u"4.50"_s;
        // Results beyond the grade scale are printed as computed, not clamped: (5 × 5 − 12) / 1 =
        // 13, and the next row gives (5 − 24) / 1 = −19.
        QTest::newRow("above the scale") << u"5"_s << u"1.0"_s << 3.0 << 1.0 << 4.0 << u"13.00"_s;
        QTest::newRow("below the scale") << u"1"_s << u"1"_s << 6.0 << 1.0 << 4.0 << u"-19.00"_s;
        // (4.0625 × 2 − 4) / 1 is exactly 4.125, and that half at the third decimal rounds up to
        // 4.13.
        QTest::newRow("tie 4.125 rounds up") << u"4.0625"_s << u"1.0"_s << 4.0 << 1.0 << 1.0 << u"4.13"_s;
        QTest::newRow("tie 0.125 rounds up") << u"0.125"_s << u"1"_s << 0.0 << 0.0 << 0.0 << u"0.13"_s;
        // (0 − 0.125) / 1 = −0.125, which rounds away from zero to −0.13.
        QTest::newRow("negative tie rounds away") << u"0"_s << u"1"_s << 0.125 << 1.0 << 1.0 << u"-0.13"_s;
        // (average x weight average) x counter, not average x (weight average x counter):
        // the first gives 0.68499999..., the second 0.685.
        QTest::newRow("order of products") << u"1.0"_s << u"1.0"_s << 1.15 << 0.7 << 3.0 << u"0.68"_s;
        // A number may start with a point, and a weight may end with one.
        QTest::newRow("leading point") << u".5"_s << u"1."_s << 0.0 << 0.0 << 0.0 << u"0.50"_s;
        // A comma is not read as a decimal separator, so the input fails and the result is "--".
        QTest::newRow("decimal comma") << u"4,5"_s << u"1"_s << 4.0 << 1.0 << 3.0 << u"--"_s;
        QTest::newRow("empty weight") << u"4.5"_s << QString() << 4.0 << 1.0 << 3.0 << u"--"_s;
        QTest::newRow("empty desired") << QString() << u"1.0"_s << 4.0 << 1.0 << 3.0 << u"--"_s;
        QTest::newRow("lone point") << u"."_s << u"1.0"_s << 4.0 << 1.0 << 3.0 << u"--"_s;
        // A zero weight, written either way, would be a division by zero, so "--" is returned.
        QTest::newRow("weight 0") << u"4.5"_s << u"0"_s << 4.0 << 1.0 << 3.0 << u"--"_s;
        QTest::newRow("weight .0") << u"4.5"_s << u".0"_s << 4.0 << 1.0 << 3.0 << u"--"_s;
        // Even 0 / 0 yields "--" rather than NaN.
        QTest::newRow("weight 0 and nothing to reach") << u"0"_s << u"0.0"_s << 0.0 << 0.0 << 0.0 << u"--"_s;
        // 1e308 × (0 + 1e308) overflows to infinity, which also gives "--".
        QTest::newRow("overflow") << u"1e308"_s << u"1e308"_s << 0.0 << 0.0 << 0.0 << u"--"_s;
        // A NaN input gives "--" as well.
        QTest::newRow("NaN text") << u"NaN"_s << u"1"_s << 4.0 << 1.0 << 3.0 << u"--"_s;
    }
    void calculator() {
        QFETCH(QString, desired);
        QFETCH(QString, weight);
        QFETCH(double, average);
        QFETCH(double, weightAverage);
        QFETCH(double, counter);
        QFETCH(QString, result);
        QCOMPARE(gradeCalulator(desired, weight, average, weightAverage, counter), result);
    }

    void sort_data() {
        QTest::addColumn<QString>("courses");
        QTest::addColumn<bool>("direction");
        QTest::addColumn<bool>("byAverage");
        QTest::addColumn<QString>("order");
        const QString three =
            uR"([{"courseName":"A","info":{"average":4.5}},{"courseName":"B"},{"courseName":"C","info":{"average":"5.0"}}])"_s;
        // With byAverage true, direction true sorts ascending; B has no average and comes first,
        // and C's text 5.0 counts as the number 5.
        QTest::newRow("average ascending, missing first") << three << true << true << u"B,A,C"_s;
        QTest::newRow("average descending, missing last") << three << false << true << u"C,A,B"_s;
        const QString odd =
            uR"([{"courseName":"N","info":{"average":"NaN"}},{"courseName":"M","info":{"average":null}},{"courseName":"Z","info":{"average":4}},{"courseName":"T","info":"x"},{"courseName":"Q","info":{"average":"-Infinity"}}])"_s;
        // N, M and T have unreadable averages and count as -5, keeping their input order. The text
        // -Infinity is read as a number below -5, so Q comes first.
        QTest::newRow("unreadable averages count as -5, stable") << odd << true << true << u"Q,N,M,T,Z"_s;
        // Descending also keeps N, M and T in their input order, so the sort is stable in both
        // directions.
        QTest::newRow("unreadable averages descending, stable") << odd << false << true << u"Z,N,M,T,Q"_s;
        const QString names =
            uR"([{"courseName":"chemie"},{"courseName":"Ökologie"},{"courseName":"Chemie"},{"courseName":"Biologie"},{}])"_s;
        // For names, direction false means ascending, the opposite of its meaning for averages.
        // Names compare by UTF-16 code unit, so capitals come before lower case, Ö comes after
        // both, and the entry without a name comes first.
        QTest::newRow("names ascending") << names << false << false << u"?,Biologie,Chemie,chemie,Ökologie"_s;
        QTest::newRow("names descending") << names << true << false << u"Ökologie,chemie,Chemie,Biologie,?"_s;
        // UTF-16 code units: a surrogate (0xD83D) sorts before a fullwidth letter (0xFF21).
        QTest::newRow("code units") << uR"([{"courseName":"Ａ"},{"courseName":"😀"}])"_s << false << false
                                    << u"😀,Ａ"_s;
        // The two Mathe entries keep their input order when sorted descending.
        QTest::newRow("equal names keep order")
            << uR"([{"courseName":"Mathe","id":1},{"courseName":"Deutsch"},{"courseName":"Mathe","id":2}])"_s
            << true << false << u"Mathe,Mathe,Deutsch"_s;
    }
    void sort() {
        QFETCH(QString, courses);
        QFETCH(bool, direction);
        QFETCH(bool, byAverage);
        QFETCH(QString, order);
        Json list = *parseJson(courses.toUtf8());
        Json &sorted = sortListByStringOrNumber(list, direction, byAverage);
        // The sort works in place and returns the very list it was given.
        QCOMPARE(&sorted, &list);
        QCOMPARE(names(list), order);
    }

    void sortKeepsEqualKeysInOrder() {
        Json list = Json::parse(R"([{"courseName":"Mathe","id":1},{"courseName":"Mathe","id":2}])");
        sortListByStringOrNumber(list, true, false);
        // id 1 is still first, so entries with equal keys are not swapped.
        QCOMPARE(list.at(0).at("id").get<int>(), 1);
    }

    void sortLeavesNonListsAlone() {
        Json value = Json::parse(R"({"a":1})");
        // A value that is not a list comes back unchanged.
        QCOMPARE(writeJson(sortListByStringOrNumber(value, true, true)), R"({"a":1})");
    }

    void countAverages_data() {
        QTest::addColumn<QString>("courses");
        QTest::addColumn<qint64>("count");
        // Only averages that are JSON numbers count, whole or decimal. The text 4.5, the missing
        // averages and the bare 3 do not count, which gives 2.
        QTest::newRow("whole, decimal, text, missing")
            << uR"([{"info":{"average":5}},{"info":{"average":4.5}},{"info":{"average":"4.5"}},{"info":{}},{},3])"_s
            << qint64(2);
        // null and a value that is not a list both give 0.
        QTest::newRow("none") << u"null"_s << qint64(0);
        QTest::newRow("not a list") << uR"({"info":{"average":5}})"_s << qint64(0);
    }
    void countAverages() {
        QFETCH(QString, courses);
        QFETCH(qint64, count);
        QCOMPARE(countIntegerAverages(*parseJson(courses.toUtf8())), count);
    }

    void currentSemester_data() {
        QTest::addColumn<QString>("semesters");
        QTest::addColumn<QString>("current"); // compact JSON, or a null text for none
        // The text True is not a flag, so id 1 is skipped, and the first item with isCurrent true
        // wins: id 3, not id 4.
        QTest::newRow("skips the text True")
            << uR"([{"id":1,"info":{"isCurrent":"True"}},{"id":2},{"id":3,"info":{"isCurrent":true}},{"id":4,"info":{"isCurrent":true}}])"_s
            << uR"({"id":3,"info":{"isCurrent":true}})"_s;
        QTest::newRow("no current") << uR"([{"info":{"isCurrent":false}}])"_s << QString();
        QTest::newRow("not a list") << u"null"_s << QString();
    }
    void currentSemester() {
        QFETCH(QString, semesters);
        QFETCH(QString, current);
        const std::optional<Json> found = returnCurrentSemester(*parseJson(semesters.toUtf8()));
        // A null expected text means no semester should be found.
        QCOMPARE(found.has_value(), !current.isNull());
        if (found)
            QCOMPARE(writeJsonText(*found), current);
    }

    void fullYearDict_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("record");
        // course1 is always written as text and course2 as a whole number, so 77 becomes "77" and
        // "123" becomes 123. The weight text becomes a number.
        QTest::newRow("number id, text id")
            << uR"({"courseId":77})"_s << u"1.5"_s << uR"({"courseId":"123"})"_s
            << uR"({"course1":"77","course2":123,"combinedWeight":1.5,"combinedCourseCounts":true})"_s;
        QTest::newRow("text id kept, number id")
            << uR"({"courseId":"A7"})"_s << u"2"_s << uR"({"courseId":12})"_s
            << uR"({"course1":"A7","course2":12,"combinedWeight":2.0,"combinedCourseCounts":true})"_s;
        // A weight text that is not a number, including NaN, becomes 0.0.
        QTest::newRow("weight not a number")
            << uR"({"courseId":1})"_s << u"zwei"_s << uR"({"courseId":2})"_s
            << uR"({"course1":"1","course2":2,"combinedWeight":0.0,"combinedCourseCounts":true})"_s;
        QTest::newRow("weight NaN")
            << uR"({"courseId":1})"_s << u"NaN"_s << uR"({"courseId":2})"_s
            << uR"({"course1":"1","course2":2,"combinedWeight":0.0,"combinedCourseCounts":true})"_s;
        // Missing ids give an empty text and 0, and the second course may even be null.
        QTest::newRow("missing ids")
            << uR"({})"_s << u"1"_s << u"null"_s
            << uR"({"course1":"","course2":0,"combinedWeight":1.0,"combinedCourseCounts":true})"_s;
        // The text 12.5 is not a whole number, so course2 falls back to 0; the first course may
        // even be a list.
        QTest::newRow("second id not whole")
            << u"[]"_s << u"1"_s << uR"({"courseId":"12.5"})"_s
            << uR"({"course1":"","course2":0,"combinedWeight":1.0,"combinedCourseCounts":true})"_s;
    }
    void fullYearDict() {
        QFETCH(QString, first);
        QFETCH(QString, weight);
        QFETCH(QString, second);
        QFETCH(QString, record);
        const Json made =
            createFullYearDict(*parseJson(first.toUtf8()), true, weight, *parseJson(second.toUtf8()));
        QCOMPARE(writeJsonText(made), record);
    }

    void differentFields_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("sameWeight");
        QTest::addColumn<bool>("sameCounts");
        // 2 and 2.0 compare equal as numbers.
        QTest::newRow("2 and 2.0") << uR"({"weight":2,"courseCounts":true})"_s
                                   << uR"({"weight":2.0,"courseCounts":true})"_s << true << true;
        QTest::newRow("different") << uR"({"weight":1,"courseCounts":true})"_s
                                   << uR"({"weight":2,"courseCounts":false})"_s << false << false;
        // The text "2" and the number 2 differ, while a courseCounts key missing on both sides
        // counts as the same.
        QTest::newRow("text and number") << uR"({"weight":"2"})"_s << uR"({"weight":2})"_s << false << true;
        // A null value and a missing key count as the same.
        QTest::newRow("none and null") << uR"({"weight":null})"_s << uR"({})"_s << true << true;
        // Object values with equal content still count as different, yet the next test shows one
        // value compared with itself counts as the same.
        QTest::newRow("equal objects are two objects")
            << uR"({"weight":{"a":1}})"_s << uR"({"weight":{"a":1}})"_s << false << true;
    }
    void differentFields() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, sameWeight);
        QFETCH(bool, sameCounts);
        QCOMPARE(findDifferentFields(*parseJson(first.toUtf8()), *parseJson(second.toUtf8())),
                 (QList<bool>{sameWeight, sameCounts}));
    }

    void theSameObjectEqualsItself() {
        const Json course = Json::parse(R"({"weight":[1],"courseCounts":{"a":1}})");
        // Passing one value as both arguments makes even list and object fields compare as the
        // same.
        QCOMPARE(findDifferentFields(course, course), (QList<bool>{true, true}));
    }
};

QTEST_GUILESS_MAIN(TestGradeFunctions)
#include "tst_grade_functions.moc"
