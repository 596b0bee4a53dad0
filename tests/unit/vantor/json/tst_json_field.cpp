/*
 * Checks getJsonField, selectJsonNodes and castToType on small JSON fixtures. Data rows feed a
 * parsed document, a path and the list flag into getJsonField and compare the compact writeJson
 * text, so each expected value is written exactly as that output. Other slots cover a path that
 * does not compile, selections that point into the document, and every JsonKind cast with its
 * failed flag.
 */
#include "vantor/json/json_field.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestJsonField : public QObject {
    Q_OBJECT

private:
    // Parses fixture text and stops the whole run with qFatal when it is not JSON, so a typo in a
    // row cannot pass as a null document.
    static Json json(const QByteArray &text) {
        const std::optional<Json> value = parseJson(text);
        if (!value)
            qFatal("bad fixture: %s", text.constData());
        return *value;
    }

private slots:
    void getJsonField_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("isForList");
        QTest::addColumn<QByteArray>("expected");

        const QByteArray data = R"({"data":[1,2],"n":5,"none":null,"o":{"b":1}})";
        QTest::newRow("one node: the list itself") << data << "$.data"_ba << false << "[1,2]"_ba;
        // A path matching one node returns that node; one matching several returns a new list of
        // them, which here prints the same as the list itself.
        QTest::newRow("two nodes: a new list") << data << "$.data[*]"_ba << false << "[1,2]"_ba;
        QTest::newRow("two nodes with list flag") << data << "$.data[*]"_ba << true << "[1,2]"_ba;
        QTest::newRow("absent key") << data << "$.missing"_ba << false << "null"_ba;
        // With the list flag a single non-list node is wrapped, so 5 becomes [5]; a list is
        // returned as it is, and no match stays null rather than [].
        QTest::newRow("list flag wraps a number") << data << "$.n"_ba << true << "[5]"_ba;
        QTest::newRow("list flag wraps an object") << data << "$.o"_ba << true << R"([{"b":1}])"_ba;
        QTest::newRow("list flag keeps a list") << data << "$.data"_ba << true << "[1,2]"_ba;
        QTest::newRow("list flag, no node") << data << "$.missing"_ba << true << "null"_ba;
        // Without the flag an absent key and a key holding null both print null; the flag tells
        // them apart, because the existing null node becomes [null].
        QTest::newRow("key holding null") << data << "$.none"_ba << false << "null"_ba;
        QTest::newRow("key holding null, list flag") << data << "$.none"_ba << true << "[null]"_ba;
        // A document that is a JSON string has no keys or indices, so both paths select nothing
        // and give null.
        QTest::newRow("empty text body") << R"("")"_ba
                                         << "$.data"_ba << false << "null"_ba;
        QTest::newRow("index into a text") << R"("abc")"_ba
                                           << "$[0]"_ba << false << "null"_ba;
        // Wildcard results follow the order of keys in the text: z, a, m gives [1,2,3], where
        // sorted keys would give [2,3,1].
        QTest::newRow("document order, not key order") << R"({"z":1,"a":2,"m":3})"_ba
                                                       << "$.*"_ba << false << "[1,2,3]"_ba;

        const QByteArray lesson = R"({"Kurs_Anlass":"Mathematik"})";
        // The lookup still succeeds with tabs, spaces and line breaks around the query, between
        // segments and inside brackets.
        QTest::newRow("trailing tab") << lesson << "$.Kurs_Anlass\t"_ba << false << R"("Mathematik")"_ba;
        QTest::newRow("blank around segments")
            << lesson << " \r\n$ .Kurs_Anlass \n"_ba << false << R"("Mathematik")"_ba;
        QTest::newRow("blank inside brackets")
            << lesson << "$[ 'Kurs_Anlass' ]\t"_ba << false << R"("Mathematik")"_ba;
    }
    void getJsonField() {
        QFETCH(QByteArray, document);
        QFETCH(QByteArray, path);
        QFETCH(bool, isForList);
        QFETCH(QByteArray, expected);
        const Json result = ::getJsonField(json(document), path.toStdString(), isForList);
        QCOMPARE(QByteArray::fromStdString(writeJson(result)), expected);
    }

    void unparsablePathGivesNoneAndWarns() {
        // The warning must name the rejected path; QTest fails the slot if no matching warning
        // arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"not a JSONPath: \\$\\.data\\["_s));
        QVERIFY(::getJsonField(json(R"({"data":[1]})"), "$.data[").is_null());
    }

    void selectionPointsIntoTheDocument() {
        const Json week = json(R"({"data":{"Monday":[{"a":1}]},"info":{"activeIndex":2}})");
        // Selection returns pointers into week rather than copies, shown by comparing with the
        // address of week.at("data"); they are valid only while week lives.
        const std::vector<const Json *> nodes = selectJsonNodes(week, "$.data");
        QCOMPARE(nodes.size(), 1u);
        QCOMPARE(nodes.front(), &week.at("data"));
        QVERIFY(selectJsonNodes(week, "$.info.missing").empty());
    }

    void castToType_data() {
        QTest::addColumn<JsonKind>("kind");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QByteArray>("expected");

        // WholeNumber accepts a decimal only when its fraction is zero, so 4.0 and -2.0 become 4
        // and -2 while 4.5 fails; 1e300 fails as it lies beyond the int64 range.
        QTest::newRow("whole from 4.0") << JsonKind::WholeNumber << "4.0"_ba << false << "4"_ba;
        QTest::newRow("whole from 4") << JsonKind::WholeNumber << "4"_ba << false << "4"_ba;
        QTest::newRow("whole from -2.0") << JsonKind::WholeNumber << "-2.0"_ba << false << "-2"_ba;
        QTest::newRow("whole from 4.5 fails") << JsonKind::WholeNumber << "4.5"_ba << true << "null"_ba;
        QTest::newRow("whole beyond int64 fails") << JsonKind::WholeNumber << "1e300"_ba << true << "null"_ba;
        // Text is never read as a number or flag, and each failed cast leaves null; null itself
        // passes every kind without failing.
        QTest::newRow("whole from text fails") << JsonKind::WholeNumber << R"("4")"_ba << true << "null"_ba;
        QTest::newRow("decimal from 3") << JsonKind::DecimalNumber << "3"_ba << false << "3.0"_ba;
        QTest::newRow("decimal from 2.5") << JsonKind::DecimalNumber << "2.5"_ba << false << "2.5"_ba;
        QTest::newRow("decimal from text fails")
            << JsonKind::DecimalNumber << R"("3")"_ba << true << "null"_ba;
        QTest::newRow("flag") << JsonKind::Flag << "true"_ba << false << "true"_ba;
        QTest::newRow("flag from text fails") << JsonKind::Flag << R"("true")"_ba << true << "null"_ba;
        QTest::newRow("text") << JsonKind::Text << R"("x")"_ba << false << R"("x")"_ba;
        QTest::newRow("text from number fails") << JsonKind::Text << "5"_ba << true << "null"_ba;
        QTest::newRow("list") << JsonKind::List << "[1]"_ba << false << "[1]"_ba;
        QTest::newRow("object from list fails") << JsonKind::Object << "[1]"_ba << true << "null"_ba;
        QTest::newRow("none stays none") << JsonKind::WholeNumber << "null"_ba << false << "null"_ba;
    }
    void castToType() {
        QFETCH(JsonKind, kind);
        QFETCH(QByteArray, value);
        QFETCH(bool, failed);
        QFETCH(QByteArray, expected);
        const CastResult result = ::castToType(kind, json(value));
        QCOMPARE(result.failed, failed);
        QCOMPARE(QByteArray::fromStdString(writeJson(result.value)), expected);
    }
};

QTEST_GUILESS_MAIN(TestJsonField)
#include "tst_json_field.moc"
