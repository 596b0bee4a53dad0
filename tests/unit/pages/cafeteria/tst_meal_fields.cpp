/*
 * Tests the meal field helpers: mealFieldText turns the value at a JSON path into display text,
 * readWeeklyMenu turns a mensa answer into days with their visible meals, and weeklyMenuMeal finds
 * the raw meal JSON by day index and place in the day's list. The week tests show which bodies
 * count as an empty week and how hidden meals are left out while keeping their places in the list.
 */
#include "pages/cafeteria/meals/meal_fields.h"
#include "pages/cafeteria/meals/weekly_menu.h"

#include <QTest>

using namespace Qt::StringLiterals;

using OptionalJson = std::optional<Json>;
// Lets an optional JSON body travel through QTest data columns.
Q_DECLARE_METATYPE(OptionalJson)

namespace {

Json json(const char *text) {
    return Json::parse(text);
}

QVariantMap dayAt(const WeeklyMenu &menu, int index) {
    return menu.days.at(index).toMap();
}

} // namespace

class TestMealFields : public QObject {
    Q_OBJECT

private slots:
    // Numbers keep their JSON form: 5 stays 5, 5.0 stays 5.0, 4.50 drops its zero to 4.5, and 1e2
    // reads as the decimal 100.0; texts stay as they are, while null or a missing key gives
    // "null".
    void textForm_data() {
        QTest::addColumn<QByteArray>("meal");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole number") << QByteArray(R"({"price":5})") << u"5"_s;
        QTest::newRow("whole decimal") << QByteArray(R"({"price":5.0})") << u"5.0"_s;
        QTest::newRow("decimal with trailing zero") << QByteArray(R"({"price":4.50})") << u"4.5"_s;
        QTest::newRow("text") << QByteArray(R"({"price":"4.50"})") << u"4.50"_s;
        QTest::newRow("null") << QByteArray(R"({"price":null})") << u"null"_s;
        QTest::newRow("missing") << QByteArray(R"({})") << u"null"_s;
        QTest::newRow("exponent") << QByteArray(R"({"price":1e2})") << u"100.0"_s;
        QTest::newRow("text with unit") << QByteArray(R"({"price":"820 kcal"})") << u"820 kcal"_s;
    }
    void textForm() {
        QFETCH(QByteArray, meal);
        QFETCH(QString, shown);
        QCOMPARE(mealFieldText(Json::parse(meal.toStdString()), "$.price"), shown);
    }

    // Every shape without a list of days, including no body at all, gives an empty week with no
    // days.
    void weeklyMenuWithoutDays_data() {
        QTest::addColumn<OptionalJson>("body");
        QTest::newRow("empty week") << OptionalJson(json(R"({"menu":[]})"));
        QTest::newRow("no menu list") << OptionalJson(json(R"({"detail":"Unbekannte Schule"})"));
        QTest::newRow("menu not a list") << OptionalJson(json(R"({"menu":{"weekday":"Montag"}})"));
        QTest::newRow("body a list") << OptionalJson(json(R"([1,2])"));
        QTest::newRow("no body") << OptionalJson();
    }
    void weeklyMenuWithoutDays() {
        QFETCH(OptionalJson, body);
        const WeeklyMenu menu = readWeeklyMenu(body);
        QVERIFY(menu.emptyWeek);
        QVERIFY(menu.days.isEmpty());
    }

    // Four days come back, but only Monday has visible meals: Tuesday's list is empty, Wednesday's
    // menu is a text and Thursday's only meal is hidden.
    void weeklyMenuDays() {
        const std::optional<Json> body = json(R"({"menu":[
            {"weekday":"Montag","date":"7.12.2026","menu":[
                {"isEmpty":false,"title":"Suppe","prices":[{"person":"S","price":4.50}],"description":"heiss"},
                {"isEmpty":true,"title":"Platzhalter"},
                {"isEmpty":false,"title":"Salat"}]},
            {"weekday":"Dienstag","date":"8.12.2026","menu":[]},
            {"weekday":"Mittwoch","menu":"geschlossen"},
            {"weekday":"Donnerstag","date":"10.12.2026","menu":[{"isEmpty":true,"title":"x"}]}]})");
        // One day with meals is enough for the week not to count as empty.
        const WeeklyMenu menu = readWeeklyMenu(body);
        QVERIFY(!menu.emptyWeek);
        QCOMPARE(menu.days.size(), 4);

        const QVariantMap monday = dayAt(menu, 0);
        QCOMPARE(monday.value(u"weekday"_s).toString(), u"Montag"_s);
        QCOMPARE(monday.value(u"date"_s).toString(), u"7.12.2026"_s);
        const QVariantList meals = monday.value(u"meals"_s).toList();
        QCOMPARE(meals.size(), 2);
        QCOMPARE(meals[0].toMap().value(u"title"_s).toString(), u"Suppe"_s);
        QCOMPARE(meals[0].toMap().value(u"price"_s).toString(), u"4.5"_s);
        QCOMPARE(meals[1].toMap().value(u"title"_s).toString(), u"Salat"_s);
        QCOMPARE(meals[1].toMap().value(u"price"_s).toString(), u"null"_s);
        // The index is the meal's place in the day's list, past the hidden placeholder.
        QCOMPARE(meals[1].toMap().value(u"meal"_s).toInt(), 2);
        // Looks up day 0, place 2 in the raw body and returns the entry unchanged.
        QCOMPARE(writeJson(*weeklyMenuMeal(body, 0, 2)), R"({"isEmpty":false,"title":"Salat"})");

        QVERIFY(dayAt(menu, 1).value(u"meals"_s).toList().isEmpty());
        // A day without a date reads "null".
        QCOMPARE(dayAt(menu, 2).value(u"date"_s).toString(), u"null"_s);
        QVERIFY(dayAt(menu, 2).value(u"meals"_s).toList().isEmpty());
        QCOMPARE(dayAt(menu, 3).value(u"weekday"_s).toString(), u"Donnerstag"_s);
        QVERIFY(dayAt(menu, 3).value(u"meals"_s).toList().isEmpty());

        // No meal for an empty day, a day past the end or a negative day.
        QVERIFY(!weeklyMenuMeal(body, 1, 0));
        QVERIFY(!weeklyMenuMeal(body, 4, 0));
        QVERIFY(!weeklyMenuMeal(body, -1, 0));
    }
};

QTEST_GUILESS_MAIN(TestMealFields)
#include "tst_meal_fields.moc"
