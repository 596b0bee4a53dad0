/*
 * Tests the meal details page: reading the meal from the route arguments and following later
 * changes to them, price and nutrient texts, diet tags, which picture URLs are shown, the "null"
 * texts without a meal, and going back when the router has no previous page. Two helpers flatten
 * the price columns and nutrient rows into strings so a single comparison covers labels and
 * values.
 */
#include "meal_details_model.h"
#include "page_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Lists label then value for each price column; with two prices the third column reads "null"
// twice, giving six entries.
QStringList priceColumns(const MealDetailsModel &page) {
    QStringList texts;
    for (const QVariant &column : page.prices())
        texts << column.toMap().value(u"label"_s).toString() << column.toMap().value(u"value"_s).toString();
    return texts;
}

// Joins each nutrient column as label=value, row after row.
QStringList nutrientValues(const MealDetailsModel &page) {
    QStringList texts;
    for (const QVariant &row : page.nutrientRows())
        for (const QVariant &column : row.toList())
            texts << column.toMap().value(u"label"_s).toString() + u'=' +
                         column.toMap().value(u"value"_s).toString();
    return texts;
}

} // namespace

class TestMealDetails : public QObject {
    Q_OBJECT

private slots:
    void mealFromTheRoute() {
        PageArguments arguments(u"MealDetailsWidget"_s, QUrl(), Json::parse(R"({"meal":{
            "isEmpty":false,"title":"Gemüsecurry","date":"08.12.2026","isVegetarian":true,"isVegan":false,
            "prices":[{"person":"Schüler","price":4.50},{"person":"Lehrpersonen","price":"9.50"}],
            "nutrients":{"energy":"640 kcal","protein":24,"carbohydrates":85.0,"sugar":null,"salt":"2.1 g","weight":450}}})"));
        MealDetailsModel page;
        page.setPageArguments(&arguments);
        QCOMPARE(page.title(), u"Gemüsecurry"_s);
        QCOMPARE(page.date(), u"08.12.2026"_s);
        // The number 4.50 shows as 4.5, while the text "9.50" is kept as written.
        QCOMPARE(priceColumns(page),
                 (QStringList{u"Schüler"_s, u"4.5"_s, u"Lehrpersonen"_s, u"9.50"_s, u"null"_s, u"null"_s}));
        // A missing fat value and a null sugar value both read "null"; the weight is not part of
        // these rows.
        QCOMPARE(nutrientValues(page),
                 (QStringList{u"Kalorien=640 kcal"_s, u"Protein=24"_s, u"Fett=null"_s,
                              u"Kohlenhydrate=85.0"_s, u"Zucker=null"_s, u"Salz=2.1 g"_s}));
        QCOMPARE(page.weight(), u"450"_s);
        QVERIFY(page.pictureUrl().isEmpty());

        // Changing the same arguments object updates the page without another setPageArguments
        // call.
        arguments.setJson(
            Json{{"meal", {{"title", "Suppe"}, {"imageUrl", "https://mensa.example.ch/s.jpg"}}}});
        QCOMPARE(page.title(), u"Suppe"_s);
        QVERIFY(page.hasPicture());
    }

    // Only JSON booleans count: the text "true" and the number 1 give no tag, and Vegetarisch
    // comes before Vegan whatever the key order.
    void tags_data() {
        QTest::addColumn<QByteArray>("meal");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("vegetarian") << QByteArray(R"({"isVegetarian":true,"isVegan":false})")
                                    << QStringList{u"Vegetarisch"_s};
        QTest::newRow("both") << QByteArray(R"({"isVegan":true,"isVegetarian":true})")
                              << QStringList{u"Vegetarisch"_s, u"Vegan"_s};
        QTest::newRow("neither") << QByteArray(R"({"isVegetarian":false,"isVegan":false})") << QStringList();
        QTest::newRow("flags as texts")
            << QByteArray(R"({"isVegetarian":"true","isVegan":1})") << QStringList();
        QTest::newRow("no meal") << QByteArray("null") << QStringList();
    }
    void tags() {
        QFETCH(QByteArray, meal);
        QFETCH(QStringList, tags);
        MealDetailsModel page;
        page.setMeal(Json::parse(meal.toStdString()));
        QCOMPARE(page.tags(), tags);
    }

    // Only http and https URLs with a host are shown; the upper-case scheme comes back lower case,
    // and every other value gives an empty URL.
    void pictureOnlyFromTheWeb_data() {
        QTest::addColumn<QByteArray>("imageUrl");
        QTest::addColumn<QUrl>("shown");
        QTest::newRow("https") << QByteArray("\"https://mensa.example.ch/curry.jpg\"")
                               << QUrl(u"https://mensa.example.ch/curry.jpg"_s);
        QTest::newRow("http upper case")
            << QByteArray("\"HTTP://127.0.0.1:8787/a.png\"") << QUrl(u"http://127.0.0.1:8787/a.png"_s);
        QTest::newRow("file") << QByteArray("\"file:///etc/passwd\"") << QUrl();
        QTest::newRow("resource") << QByteArray("\"qrc:/Tafelo/Pages/MealDetailsWidget.qml\"") << QUrl();
        QTest::newRow("script") << QByteArray("\"javascript:alert(1)\"") << QUrl();
        QTest::newRow("relative") << QByteArray("\"/images/curry.jpg\"") << QUrl();
        QTest::newRow("no host") << QByteArray("\"https:curry.jpg\"") << QUrl();
        QTest::newRow("number") << QByteArray("12") << QUrl();
        QTest::newRow("null") << QByteArray("null") << QUrl();
    }
    void pictureOnlyFromTheWeb() {
        QFETCH(QByteArray, imageUrl);
        QFETCH(QUrl, shown);
        MealDetailsModel page;
        // The row's raw JSON is spliced in as the value of imageUrl.
        page.setMeal(Json::parse(R"({"title":"A","imageUrl":)" + imageUrl.toStdString() + "}"));
        QCOMPARE(page.pictureUrl(), shown);
    }

    void withoutMealEverythingReadsNull() {
        PageArguments arguments(u"MealDetailsWidget"_s, QUrl(), Json::parse(R"({"meal":null})"));
        MealDetailsModel page;
        page.setPageArguments(&arguments);
        QCOMPARE(page.title(), u"null"_s);
        // Without a meal all six price texts read "null".
        QCOMPARE(priceColumns(page), QStringList(6, u"null"_s));
        QVERIFY(page.tags().isEmpty());
    }

    void backWithoutPreviousPageGoesHome() {
        PageFixture fixture;
        fixture.router.go(u"/mealDetails"_s);
        MealDetailsModel page;
        page.setContext(fixture.context());
        // start() logs the screen_view event that comes first in the list.
        page.start();
        page.goBack();
        QCOMPARE(fixture.sink.events,
                 (QStringList{u"screen_view"_s, u"MEAL_DETAILS_PAGE_arrow_back_ICN_ON_TAP"_s,
                              u"IconButton_navigate_back"_s}));
        // With no earlier page to return to, going back lands on the home location.
        QCOMPARE(fixture.router.location(), u"/"_s);
    }
};

QTEST_GUILESS_MAIN(TestMealDetails)
#include "tst_meal_details.moc"
