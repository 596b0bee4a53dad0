/*
 * Tests the cafeteria component model: how a lunch menu text picks the date line, the kind of
 * content and the visible meals, the texts of each meal row, that a tap opens the meal page with
 * the raw meal, and that the lunch menu dialog's future stays pending until the router closes it.
 * Each data row feeds one text to setLunchMenuText and reads all three outputs.
 */
#include "cafeteria_component_model.h"
#include "lunch_menu_dialog.h"
#include "page_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Content = CafeteriaComponentModel::Content;

namespace {

// Collects each meal's title in order, so a comparison also shows which meals were left out and in
// what order.
QStringList titles(const QVariantList &meals) {
    QStringList titles;
    for (const QVariant &meal : meals)
        titles.append(meal.toMap().value(u"title"_s).toString());
    return titles;
}

} // namespace

class TestCafeteriaComponent : public QObject {
    Q_OBJECT

private slots:
    // The rows trace the choice: without JSON, without a menu key or with an empty menu list the
    // result is NoFood; if the first day is empty or not a list it is EmptyList; otherwise it is
    // Meals even if every meal is hidden.
    void contentChoice_data() {
        QTest::addColumn<QString>("lunchMenu");
        QTest::addColumn<QString>("dateLine");
        QTest::addColumn<Content>("content");
        QTest::addColumn<QStringList>("titles");

        QTest::newRow("menu an empty list")
            << uR"({"type":"none","menu":[]})"_s << QString() << Content::NoFood << QStringList();
        QTest::newRow("no menu key") << uR"({"type":"none"})"_s << QString() << Content::NoFood
                                     << QStringList();
        QTest::newRow("one empty list")
            << uR"({"type":"menu","menu":[[]]})"_s << QString() << Content::EmptyList << QStringList();
        // Only the first day counts, so "later" is ignored; the date comes from the first meal
        // even though that meal is hidden, and the shown meals are B and C.
        QTest::newRow("date from a hidden first meal")
            << uR"({"type":"menu","menu":[[{"isEmpty":true,"title":"A","date":"07.12.2026"},
                   {"isEmpty":false,"title":"B","date":"08.12.2026"},{"isEmpty":false,"title":"C"}],[{"title":"later"}]]})"_s
            << u"07.12.2026"_s << Content::Meals << QStringList{u"B"_s, u"C"_s};
        QTest::newRow("first meal without date") << uR"({"menu":[[{"isEmpty":false,"title":"B"}]]})"_s
                                                 << QString() << Content::Meals << QStringList{u"B"_s};
        // The type is ignored once meals exist, and a numeric date shows as its digits.
        QTest::newRow("type none with meals")
            << uR"({"type":"none","menu":[[{"isEmpty":false,"title":"B","date":20261207}]]})"_s
            << u"20261207"_s << Content::Meals << QStringList{u"B"_s};
        QTest::newRow("every meal hidden")
            << uR"({"menu":[[{"isEmpty":true,"title":"A","date":"07.12.2026"}]]})"_s << u"07.12.2026"_s
            << Content::Meals << QStringList();
        QTest::newRow("day not a list")
            << uR"({"menu":[{"title":"B"}]})"_s << QString() << Content::EmptyList << QStringList();
        QTest::newRow("not JSON") << u"{oops"_s << QString() << Content::NoFood << QStringList();
    }
    void contentChoice() {
        QFETCH(QString, lunchMenu);
        QFETCH(QString, dateLine);
        QFETCH(Content, content);
        QFETCH(QStringList, titles);
        CafeteriaComponentModel model;
        model.setLunchMenuText(lunchMenu);
        QCOMPARE(model.dateLine(), dateLine);
        QCOMPARE(model.content(), content);
        QCOMPARE(::titles(model.meals()), titles);
    }

    // A price of 8.0 keeps its decimal; a missing description reads empty, while an empty price
    // list gives the text "null" for person and price.
    void mealRowTexts() {
        CafeteriaComponentModel model;
        model.setLunchMenuText(uR"({"menu":[[
            {"isEmpty":false,"title":"Curry","description":"mit Reis","prices":[{"person":"Schüler","price":8.0}]},
            {"isEmpty":false,"title":"Suppe","prices":[]}]]})"_s);
        const QVariantMap curry = model.meals().at(0).toMap();
        QCOMPARE(curry.value(u"description"_s).toString(), u"mit Reis"_s);
        QCOMPARE(curry.value(u"person"_s).toString(), u"Schüler"_s);
        QCOMPARE(curry.value(u"price"_s).toString(), u"8.0"_s);
        const QVariantMap soup = model.meals().at(1).toMap();
        QVERIFY(soup.value(u"description"_s).toString().isEmpty());
        QCOMPARE(soup.value(u"person"_s).toString(), u"null"_s);
        QCOMPARE(soup.value(u"price"_s).toString(), u"null"_s);
    }

    void tapOpensTheMealPageWithThatMeal() {
        PageFixture fixture;
        CafeteriaComponentModel model;
        model.setContext(fixture.context());
        model.setLunchMenuText(uR"({"menu":[[{"isEmpty":true,"title":"A"},
            {"isEmpty":false,"title":"B","prices":[{"person":"Gäste","price":12.0}],"imageUrl":null}]]})"_s);
        // Passes the stored index of the first visible meal; the route then carries B, not the
        // hidden A before it.
        model.openMeal(model.meals().at(0).toMap().value(u"meal"_s).toInt());
        // Two events in order: the component's own tap event, then the navigation event.
        QCOMPARE(fixture.sink.events,
                 (QStringList{u"CAFETERIA_COMPONENT_Container_9qgmsxd4_O"_s, u"Container_navigate_to"_s}));
        QCOMPARE(fixture.router.currentRoute()->page.pageName, u"MealDetailsWidget"_s);
        // The meal is passed on as raw JSON, keeping the null imageUrl and the price written as
        // 12.0.
        QCOMPARE(
            writeJson(fixture.pageArguments()),
            R"({"meal":{"isEmpty":false,"title":"B","prices":[{"person":"Gäste","price":12.0}],"imageUrl":null}})");
    }

    void dialogStaysUntilItCloses() {
        PageFixture fixture;
        auto tap =
            showLunchMenuDialog(&fixture.router, Json::parse(R"({"type":"none","menu":[[{"price":4.0}]]})"));
        // The dialog is the last entry on the router.
        const QModelIndex dialog = fixture.router.index(fixture.router.rowCount() - 1);
        QCOMPARE(dialog.data(VTRouter::KindRole).toInt(), int(VTRouter::EntryKind::Dialog));
        QCOMPARE(dialog.data(VTRouter::BarrierDismissibleRole).toBool(), true);
        QCOMPARE(dialog.data(VTRouter::SourceRole).toUrl(),
                 QUrl(u"qrc:/Tafelo/Pages/CafeteriaComponentWidget.qml"_s));
        // The dialog gets the menu back as serialized JSON text.
        QCOMPARE(dialog.data(VTRouter::PropertiesRole).toMap().value(u"lunchMenu"_s).toString(),
                 uR"({"type":"none","menu":[[{"price":4.0}]]})"_s);
        QVERIFY(!tap.isReady());
        fixture.router.closeEntry(dialog.data(VTRouter::EntryIdRole).toInt());
        // QTRY because the future may only become ready once the event loop runs after closeEntry.
        QTRY_VERIFY(tap.isReady());
    }
};

QTEST_GUILESS_MAIN(TestCafeteriaComponent)
#include "tst_cafeteria_component.moc"
