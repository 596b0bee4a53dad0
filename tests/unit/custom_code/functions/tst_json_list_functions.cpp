/*
 * Tests three Json helpers. jsonListToJson returns an independent copy of a list, or an empty list
 * for null. jsonToDouble reads numbers and number texts that use a point, giving 0 for anything
 * else. showSearchResult matches a search text anywhere in a text, ignoring case, umlauts
 * included.
 */
#include "custom_code/functions/json_list_functions.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestJsonListFunctions : public QObject {
    Q_OBJECT

private slots:
    void listCopy() {
        const Json list = Json::parse(R"([{"b":1,"a":4.0},2,"x",null])");
        Json copy = jsonListToJson(list);
        QCOMPARE(writeJson(copy), writeJson(list));
        // Changing the copy leaves the source untouched, so nested objects are copied too.
        copy.at(0)["b"] = 9;
        QCOMPARE(list.at(0).at("b").get<int>(), 1);
        // A default-constructed Json, which is null, gives an empty list.
        QCOMPARE(writeJson(jsonListToJson(Json())), "[]");
    }

    void toDouble_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("number");
        QTest::newRow("text") << uR"("4.25")"_s << 4.25;
        QTest::newRow("text not a number") << uR"("vier")"_s << 0.0;
        // A decimal comma is not read, so the text gives 0.
        QTest::newRow("text with comma") << uR"("4,25")"_s << 0.0;
        QTest::newRow("whole number") << u"4"_s << 4.0;
        QTest::newRow("decimal") << u"5.5"_s << 5.5;
        // A boolean is not turned into 1, so true gives 0.
        QTest::newRow("flag") << u"true"_s << 0.0;
        QTest::newRow("null") << u"null"_s << 0.0;
        QTest::newRow("list") << u"[1]"_s << 0.0;
    }
    void toDouble() {
        QFETCH(QString, value);
        QFETCH(double, number);
        QCOMPARE(jsonToDouble(*parseJson(value.toUtf8())), number);
    }

    void search_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("match");
        QTest::newRow("any case") << u"geo"_s << u"Geografie"_s << true;
        QTest::newRow("search in capitals") << u"GRAF"_s << u"Geografie"_s << true;
        QTest::newRow("umlaut") << u"ÖKO"_s << u"Ökologie"_s << true;
        QTest::newRow("no match") << u"bio"_s << u"Geografie"_s << false;
        // An empty search matches any text, but an empty text does not contain a non-empty search.
        QTest::newRow("empty search") << QString() << u"Geografie"_s << true;
        QTest::newRow("empty text") << u"a"_s << QString() << false;
    }
    void search() {
        QFETCH(QString, search);
        QFETCH(QString, text);
        QFETCH(bool, match);
        QCOMPARE(showSearchResult(search, text), match);
    }
};

QTEST_GUILESS_MAIN(TestJsonListFunctions)
#include "tst_json_list_functions.moc"
