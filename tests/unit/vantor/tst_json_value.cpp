/*
 * Tests the JSON helpers: parseJson gives an empty result for invalid text, writeJson reproduces
 * compact input byte for byte, jsonTextForm gives a value's text, and jsonToVariant maps a parsed
 * tree to QVariant types.
 */
#include "vantor/json/json_value.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestJsonValue : public QObject {
    Q_OBJECT

private slots:
    void roundTripKeepsOrderAndDecimals_data() {
        QTest::addColumn<QByteArray>("text");
        // Compact input, because the output is compared byte for byte; keys must keep their
        // written order, not sorted order.
        QTest::newRow("key order") << QByteArray(R"({"z":1,"a":2,"m":{"y":true,"b":null}})");
        // 4 and 4.0 must stay distinct after the round trip.
        QTest::newRow("4 vs 4.0") << QByteArray(R"([4,4.0,4.5,-0.25])");
        // Non-ASCII text must come back as the same UTF-8 bytes.
        QTest::newRow("umlauts") << QByteArray(R"({"Kurs":"Französisch"})");
    }
    void roundTripKeepsOrderAndDecimals() {
        QFETCH(QByteArray, text);
        const auto value = parseJson(text);
        QVERIFY(value);
        QCOMPARE(QByteArray::fromStdString(writeJson(*value)), text);
    }

    void invalidTextGivesNone_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("html") << QByteArray("<html>502</html>");
        QTest::newRow("truncated") << QByteArray(R"({"data":[1,)");
    }
    void invalidTextGivesNone() {
        QFETCH(QByteArray, text);
        QVERIFY(!parseJson(text));
    }

    void textForm_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text") << QByteArray(R"("4.50")") << u"4.50"_s;
        QTest::newRow("whole") << QByteArray("5") << u"5"_s;
        QTest::newRow("negative whole") << QByteArray("-12") << u"-12"_s;
        QTest::newRow("whole written as decimal") << QByteArray("5.0") << u"5.0"_s;
        // "4.50" comes back as "4.5" while "5.0" keeps its ".0": the text records whole versus
        // decimal, not the written digits.
        QTest::newRow("decimal") << QByteArray("4.50") << u"4.5"_s;
        // 0.1 must print as 0.1, without the extra digits of its binary form.
        QTest::newRow("shortest") << QByteArray("0.1") << u"0.1"_s;
        QTest::newRow("null") << QByteArray("null") << u"null"_s;
        QTest::newRow("flag") << QByteArray("true") << u"true"_s;
        // A list prints compactly, without the input's space, and each item keeps its own form.
        QTest::newRow("list") << QByteArray("[1, 2.0]") << u"[1,2.0]"_s;
    }
    void textForm() {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        // Dereferenced without a check, so every row here must be valid JSON.
        QCOMPARE(jsonTextForm(*parseJson(json)), expected);
    }

    void toVariant() {
        const auto value = *parseJson(QByteArray(R"({"a":[1,2.5,"x",null,false]})"));
        const QVariantList list = jsonToVariant(value).toMap().value(u"a"_s).toList();
        QCOMPARE(list.size(), 5);
        // A whole number reads back as an integer.
        QCOMPARE(list[0].toLongLong(), 1);
        QCOMPARE(list[1].toDouble(), 2.5);
        QCOMPARE(list[2].toString(), u"x"_s);
        // JSON null becomes an invalid QVariant.
        QVERIFY(!list[3].isValid());
        QCOMPARE(list[4].toBool(), false);
    }
};

QTEST_GUILESS_MAIN(TestJsonValue)
#include "tst_json_value.moc"
