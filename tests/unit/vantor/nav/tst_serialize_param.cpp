/*
 * Checks the text form of parameter values: deserializeParam reads a text for a ParamType,
 * serializeParam writes a value back, and paramTypeText names kinds in error lines. textForms
 * reads each text and writes it again, so the written column shows the normalised value, while
 * MessageRecorder catches the debug line a failed read may print. Other slots check typed access
 * through paramAs, flooring of milliseconds before the epoch, that serializing no value or a value
 * of the wrong kind gives nothing, and that a JSON value survives percent-encoding inside a URL
 * query.
 */
#include "../message_recorder.h"
#include "vantor/nav/serialize_param.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ParamType)

class TestSerializeParam : public QObject {
    Q_OBJECT

private slots:
    // These texts are the ones that appear inside error lines, as in "value is not of
    // ParamType.int".
    void kindText() {
        QCOMPARE(paramTypeText(ParamType::Int), u"ParamType.int"_s);
        QCOMPARE(paramTypeText(ParamType::String), u"ParamType.String"_s);
        QCOMPARE(paramTypeText(ParamType::DataStruct), u"ParamType.DataStruct"_s);
    }

    // Each text is read for its kind and written again: the written text shows what was read.
    void textForms_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ParamType>("kind");
        QTest::addColumn<QString>("written"); // a null text: the reading gives none
        QTest::addColumn<QString>("line");    // the debug line printed, if any

        QTest::newRow("int") << u"12"_s << ParamType::Int << u"12"_s << QString();
        QTest::newRow("int negative") << u"-3"_s << ParamType::Int << u"-3"_s << QString();
        // A decimal text or a null text for Int yields no value and, unlike the getParameter path,
        // prints no line.
        QTest::newRow("int decimal") << u"1.5"_s << ParamType::Int << QString() << QString();
        QTest::newRow("int empty") << QString() << ParamType::Int << QString() << QString();
        QTest::newRow("double") << u"4"_s << ParamType::Double << u"4.0"_s << QString();
        QTest::newRow("double text") << u"vier"_s << ParamType::Double << QString() << QString();
        QTest::newRow("string") << u"a&b=c #d+e ü"_s << ParamType::String << u"a&b=c #d+e ü"_s << QString();
        QTest::newRow("bool true") << u"true"_s << ParamType::Bool << u"true"_s << QString();
        // Bool becomes true only for the exact text "true"; any other text, including capitals or
        // a null text, reads as false rather than as no value.
        QTest::newRow("bool capitals") << u"TRUE"_s << ParamType::Bool << u"false"_s << QString();
        QTest::newRow("bool empty") << QString() << ParamType::Bool << u"false"_s << QString();
        QTest::newRow("date-time") << u"1727848800000"_s << ParamType::DateTime << u"1727848800000"_s
                                   << QString();
        QTest::newRow("date-time before 1970") << u"-1"_s << ParamType::DateTime << u"-1"_s << QString();
        // A word gives no value silently, while a number beyond the date-time range gives no value
        // and prints a line.
        QTest::newRow("date-time text") << u"gestern"_s << ParamType::DateTime << QString() << QString();
        QTest::newRow("date-time out of range")
            << u"8640000000000001"_s << ParamType::DateTime << QString()
            << u"Error deserializing parameter: milliseconds outside the date-time range: 8640000000000001"_s;
        QTest::newRow("range") << u"0|86400000"_s << ParamType::DateTimeRange << u"0|86400000"_s << QString();
        // A range with the wrong count of parts fails silently, but a part that is not a whole
        // number prints a line.
        QTest::newRow("range of three") << u"1|2|3"_s << ParamType::DateTimeRange << QString() << QString();
        QTest::newRow("range with a word")
            << u"1|x"_s << ParamType::DateTimeRange << QString()
            << u"Error deserializing parameter: not a whole number of milliseconds: x"_s;
        QTest::newRow("pair") << u"1,2"_s << ParamType::LatLng << u"1.0,2.0"_s << QString();
        // Blanks around each part are trimmed before the numbers are read.
        QTest::newRow("pair with blanks")
            << u" 47.5 , 8 "_s << ParamType::LatLng << u"47.5,8.0"_s << QString();
        // A single number fails silently; two parts that are not numbers print a line.
        QTest::newRow("pair of one") << u"1"_s << ParamType::LatLng << QString() << QString();
        QTest::newRow("pair of words") << u"a,b"_s << ParamType::LatLng << QString()
                                       << u"Error deserializing parameter: not a pair of numbers: a,b"_s;
        // Colours are written as lowercase hex, #rrggbb, and gain an alpha pair at the end only
        // when not opaque; the short form #f00 expands to #ff0000.
        QTest::newRow("colour") << u"#CE035F"_s << ParamType::Color << u"#ce035f"_s << QString();
        QTest::newRow("colour short") << u"#f00"_s << ParamType::Color << u"#ff0000"_s << QString();
        QTest::newRow("colour alpha last")
            << u"#11223344"_s << ParamType::Color << u"#11223344"_s << QString();
        // Alpha 0.5 scales to 0.5 × 255 = 127.5, written as 80 hex (128), giving #0000ff80.
        QTest::newRow("colour rgba") << u"rgba(0, 0, 255, 0.5)"_s << ParamType::Color << u"#0000ff80"_s
                                     << QString();
        QTest::newRow("colour name") << u"white"_s << ParamType::Color << u"#ffffff"_s << QString();
        QTest::newRow("colour unknown") << u"blurple"_s << ParamType::Color << QString()
                                        << u"Error deserializing parameter: not a CSS colour: blurple"_s;
        QTest::newRow("place")
            << uR"({"latLng":"47.5,8.0","name":"Schule","address":"Weg 1","city":"Zürich","state":"ZH","country":"CH","zipCode":"8000"})"_s
            << ParamType::VTPlace
            << uR"({"latLng":"47.5,8.0","name":"Schule","address":"Weg 1","city":"Zürich","state":"ZH","country":"CH","zipCode":"8000"})"_s
            << QString();
        // Missing or null place fields become empty texts and the point defaults to 0.0,0.0.
        QTest::newRow("place without point")
            << uR"({"name":"Schule","city":null})"_s << ParamType::VTPlace
            << uR"({"latLng":"0.0,0.0","name":"Schule","address":"","city":"","state":"","country":"","zipCode":""})"_s
            << QString();
        // A latLng that is not a pair makes the whole place fail, and the line names the field.
        QTest::newRow("place with a bad point")
            << uR"({"latLng":"47.5"})"_s << ParamType::VTPlace << QString()
            << uR"(Error deserializing parameter: "latLng" is not a pair of numbers: 47.5)"_s;
        // A file missing its other fields gets empty bytes, null sizes and blurHash, and an empty
        // original file name.
        QTest::newRow("file")
            << uR"({"name":"x"})"_s << ParamType::VTUploadedFile
            << uR"({"name":"x","bytes":[],"height":null,"width":null,"blurHash":null,"originalFilename":""})"_s
            << QString();
        QTest::newRow("file not JSON") << u"x"_s << ParamType::VTUploadedFile << QString()
                                       << u"Error deserializing parameter: not a JSON object: x"_s;
        // JSON keeps 4 as a whole number and 4.0 as a decimal and keeps the key order; only 1.50
        // is shortened to 1.5.
        QTest::newRow("json keeps 4 and 4.0")
            << uR"({"courseName":"Français & Co = #1+","a":4,"b":4.0,"c":[1.50,"ö"]})"_s << ParamType::JSON
            << uR"({"courseName":"Français & Co = #1+","a":4,"b":4.0,"c":[1.5,"ö"]})"_s << QString();
        QTest::newRow("json invalid") << u"{\"a\":"_s << ParamType::JSON << QString()
                                      << u"Error deserializing parameter: invalid JSON text"_s;
        // Document, DocumentReference and DataStruct are never read from a text, and the refusal
        // prints nothing.
        QTest::newRow("document") << u"users/abc"_s << ParamType::Document << QString() << QString();
        QTest::newRow("document reference never read")
            << u"users|abc"_s << ParamType::DocumentReference << QString() << QString();
        QTest::newRow("struct") << uR"({"a":"b"})"_s << ParamType::DataStruct << QString() << QString();
    }
    void textForms() {
        QFETCH(QString, text);
        QFETCH(ParamType, kind);
        QFETCH(QString, written);
        QFETCH(QString, line);
        MessageRecorder recorder;
        const std::optional<ParamValue> value = deserializeParam(text, kind);
        QCOMPARE(MessageRecorder::lines(), line.isNull() ? QStringList() : QStringList{line});
        // A null written text means the read must give no value.
        QCOMPARE(value.has_value(), !written.isNull());
        if (value)
            QCOMPARE(serializeParam(value, kind), written);
    }

    void typedValuesRead() {
        QCOMPARE(paramAs<qint64>(deserializeParam(u"12"_s, ParamType::Int)), 12);
        QCOMPARE(paramAs<bool>(deserializeParam(u"true"_s, ParamType::Bool)), true);
        QCOMPARE(paramAs<LatLng>(deserializeParam(u"1,2"_s, ParamType::LatLng)), (LatLng{1.0, 2.0}));
        // The date-time comes back in local time, yet stands for the same instant as the epoch in
        // UTC.
        const auto dateTime = paramAs<QDateTime>(deserializeParam(u"0"_s, ParamType::DateTime));
        QVERIFY(dateTime);
        QCOMPARE(dateTime->timeSpec(), Qt::LocalTime);
        QCOMPARE(dateTime->toUTC(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
        // The integer and float distinction survives the read, which matters when the JSON is
        // written again.
        const auto json = paramAs<Json>(deserializeParam(u"[4,4.0]"_s, ParamType::JSON));
        QVERIFY(json && json->at(0).is_number_integer() && json->at(1).is_number_float());
    }

    void millisecondsFloorBeforeTheEpoch() {
        const QDateTime epoch(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC);
        QCOMPARE(serializeParam(epoch, ParamType::DateTime), u"0"_s);
        // One millisecond before the epoch is written as -1, which shows the value is floored
        // rather than truncated toward zero.
        QCOMPARE(serializeParam(epoch.addMSecs(-1), ParamType::DateTime), u"-1"_s);
        // The range end is one day after the epoch: 24 × 60 × 60 × 1000 = 86400000.
        const DateTimeRange range{epoch.addMSecs(-1), epoch.addDays(1)};
        QCOMPARE(serializeParam(range, ParamType::DateTimeRange), u"-1|86400000"_s);
    }

    void serializeNoneOrWrongKind_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<ParamType>("kind");
        QTest::addColumn<QString>("line");
        QTest::newRow("none") << 0 << ParamType::Int << QString();
        QTest::newRow("text as int") << 1 << ParamType::Int
                                     << u"Error serializing parameter: value is not of ParamType.int"_s;
        QTest::newRow("int as double")
            << 2 << ParamType::Double << u"Error serializing parameter: value is not of ParamType.double"_s;
        QTest::newRow("invalid date-time")
            << 3 << ParamType::DateTime
            << u"Error serializing parameter: value is not of ParamType.DateTime"_s;
        QTest::newRow("no document values")
            << 1 << ParamType::DocumentReference
            << u"Error serializing parameter: value is not of ParamType.DocumentReference"_s;
    }
    void serializeNoneOrWrongKind() {
        QFETCH(int, which);
        QFETCH(ParamType, kind);
        QFETCH(QString, line);
        // The values that which picks: 0 is no value, 1 a text, 2 a whole number, 3 an invalid
        // QDateTime; a qint64 given for Double is refused, so there is no widening on write.
        const std::optional<ParamValue> values[] = {std::nullopt, u"x"_s, qint64(4), QDateTime()};
        MessageRecorder recorder;
        // Every row yields nothing; only the rows with a value of the wrong kind print a line, and
        // no value at all prints none.
        QCOMPARE(serializeParam(values[which], kind), std::nullopt);
        QCOMPARE(MessageRecorder::lines(), line.isNull() ? QStringList() : QStringList{line});
    }

    void valuesWrittenDirectly() {
        QCOMPARE(serializeParam(true, ParamType::Bool), u"true"_s);
        // A Double is always written with a fraction, so 4.0 gives "4.0" and not "4".
        QCOMPARE(serializeParam(4.0, ParamType::Double), u"4.0"_s);
        QCOMPARE(serializeParam(LatLng{47.5, 8.0}, ParamType::LatLng), u"47.5,8.0"_s);
        QCOMPARE(serializeParam(QColor(255, 0, 0, 128), ParamType::Color), u"#ff000080"_s);
        // The object's key order, b before a, is kept in the written text.
        QCOMPARE(serializeParam(ParamValue(std::in_place_type<Json>, Json::parse(R"({"b":4.0,"a":4})")),
                                ParamType::JSON),
                 uR"({"b":4.0,"a":4})"_s);
    }

    // A JSON parameter travels percent-encoded in the query; its text must come back unchanged.
    void jsonSurvivesTheQuery() {
        const Json course = {
            {"courseName", "Deutsch & Geschichte"}, {"x", "a=b#c+d%e ü"}, {"avg", 4.0}, {"n", 4}};
        const QString text = *serializeParam(ParamValue(std::in_place_type<Json>, course), ParamType::JSON);
        // The characters &, =, #, + and % in the values would break the query unless the whole
        // text is percent-encoded first.
        const QUrl location(u"/exams?course="_s + QString::fromLatin1(QUrl::toPercentEncoding(text)));
        // FullyDecoded undoes the percent-encoding, so read should equal the serialized text.
        const QString read = QUrlQuery(location).queryItemValue(u"course"_s, QUrl::FullyDecoded);
        const auto back = paramAs<Json>(deserializeParam(read, ParamType::JSON));
        QVERIFY(back);
        // Comparing the written forms checks that both the decimal 4.0 and the whole 4 came back.
        QCOMPARE(writeJson(*back), writeJson(course));
    }
};

QTEST_GUILESS_MAIN(TestSerializeParam)
#include "tst_serialize_param.moc"
