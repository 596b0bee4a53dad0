/*
 * Checks getParameter, which reads one named value out of parsed JSON data for a given ParamType,
 * through a data-driven table. Each row gives the JSON text, the key, the kind, the value expected
 * when it is written back with serializeParam, and the expected error text. decoding() parses the
 * text, calls getParameter, then compares the lines MessageRecorder caught and the value read. A
 * null expected value means no value, and a null error means no line at all, so absent keys, null
 * values and data that is not an object must stay silent. typedValues checks that paramAs unwraps
 * a result into the matching C++ type.
 */
#include "../message_recorder.h"
#include "vantor/nav/get_parameter.h"
#include "vantor/nav/serialize_param.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Registers ParamType with the meta-type system so that QTest::addColumn and QFETCH can carry it
// in the data table.
Q_DECLARE_METATYPE(ParamType)

class TestGetParameter : public QObject {
    Q_OBJECT

private slots:
    void decoding_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("name");
        QTest::addColumn<ParamType>("kind");
        QTest::addColumn<QString>("value"); // the value's parameter text, or a null text for none
        QTest::addColumn<QString>(
            "error"); // after "Error parsing parameter \"name\": ", if a line is printed

        QTest::newRow("whole number")
            << uR"({"rows":12})"_s << u"rows"_s << ParamType::Int << u"12"_s << QString();
        // A quoted number is not turned into a number: a JSON string given for Int yields no value
        // and prints the error line.
        QTest::newRow("whole number as text") << uR"({"rows":"12"})"_s << u"rows"_s << ParamType::Int
                                              << QString() << u"a text is not a value of ParamType.int"_s;
        QTest::newRow("whole number with fraction") << uR"({"rows":12.5})"_s << u"rows"_s << ParamType::Int
                                                    << QString() << u"expected ParamType.int, got 12.5"_s;
        // The error echoes 12.0 as it was written, and the row shows that Int turns down any
        // number written with a fractional part, even a zero one.
        QTest::newRow("whole number written 12.0") << uR"({"rows":12.0})"_s << u"rows"_s << ParamType::Int
                                                   << QString() << u"expected ParamType.int, got 12.0"_s;
        // A null value is treated like an absent key: no value and no printed line.
        QTest::newRow("whole number null")
            << uR"({"rows":null})"_s << u"rows"_s << ParamType::Int << QString() << QString();
        QTest::newRow("flag") << uR"({"isLoaded":true})"_s << u"isLoaded"_s << ParamType::Bool << u"true"_s
                              << QString();
        QTest::newRow("flag as text") << uR"({"isLoaded":"true"})"_s << u"isLoaded"_s << ParamType::Bool
                                      << QString() << u"a text is not a value of ParamType.bool"_s;
        QTest::newRow("flag as number") << uR"({"isLoaded":1})"_s << u"isLoaded"_s << ParamType::Bool
                                        << QString() << u"expected ParamType.bool, got 1"_s;
        QTest::newRow("text") << uR"({"school":"X"})"_s << u"school"_s << ParamType::String << u"X"_s
                              << QString();
        QTest::newRow("text as number") << uR"({"school":5})"_s << u"school"_s << ParamType::String
                                        << QString() << u"expected ParamType.String, got 5"_s;
        QTest::newRow("text null") << uR"({"school":null})"_s << u"school"_s << ParamType::String << QString()
                                   << QString();
        QTest::newRow("absent") << uR"({"other":1})"_s << u"school"_s << ParamType::String << QString()
                                << QString();
        // When the data is not an object, the lookup yields nothing and prints nothing.
        QTest::newRow("data not an object")
            << u"[1]"_s << u"school"_s << ParamType::String << QString() << QString();
        // Double accepts a whole JSON number, and serializeParam writes it back with a fraction,
        // as 3.0.
        QTest::newRow("decimal from whole")
            << uR"({"x":3})"_s << u"x"_s << ParamType::Double << u"3.0"_s << QString();
        QTest::newRow("decimal as text") << uR"({"x":"3"})"_s << u"x"_s << ParamType::Double << QString()
                                         << u"expected ParamType.double, got 3"_s;
        // DateTime takes whole milliseconds, and negative ones (before the epoch) are accepted.
        QTest::newRow("date-time") << uR"({"t":-1})"_s << u"t"_s << ParamType::DateTime << u"-1"_s
                                   << QString();
        QTest::newRow("date-time decimal") << uR"({"t":1.5})"_s << u"t"_s << ParamType::DateTime << QString()
                                           << u"expected ParamType.DateTime, got 1.5"_s;
        // DateTimeRange must be a text holding exactly two parts split by "|"; a third part makes
        // the read fail with a line.
        QTest::newRow("range") << uR"({"r":"0|1000"})"_s << u"r"_s << ParamType::DateTimeRange << u"0|1000"_s
                               << QString();
        QTest::newRow("range not a text") << uR"({"r":5})"_s << u"r"_s << ParamType::DateTimeRange
                                          << QString() << u"expected a text for ParamType.DateTimeRange"_s;
        QTest::newRow("range of three") << uR"({"r":"1|2|3"})"_s << u"r"_s << ParamType::DateTimeRange
                                        << QString() << u"cannot read ParamType.DateTimeRange from 1|2|3"_s;
        // LatLng comes from a "lat,lng" text and is written back with decimals, so 1,2 becomes
        // 1.0,2.0.
        QTest::newRow("pair") << uR"({"p":"1,2"})"_s << u"p"_s << ParamType::LatLng << u"1.0,2.0"_s
                              << QString();
        QTest::newRow("pair null") << uR"({"p":null})"_s << u"p"_s << ParamType::LatLng << QString()
                                   << QString();
        QTest::newRow("colour") << uR"({"c":"#00ff00"})"_s << u"c"_s << ParamType::Color << u"#00ff00"_s
                                << QString();
        // VTPlace is read from a text that itself holds a JSON object; the fields it lacks come
        // back as empty texts and latLng as 0.0,0.0.
        QTest::newRow("place")
            << u"{\"pl\":\"{\\\"name\\\":\\\"A\\\"}\"}"_s << u"pl"_s << ParamType::VTPlace
            << uR"({"latLng":"0.0,0.0","name":"A","address":"","city":"","state":"","country":"","zipCode":""})"_s
            << QString();
        QTest::newRow("file not a text") << uR"({"f":{"name":"a"}})"_s << u"f"_s << ParamType::VTUploadedFile
                                         << QString() << u"expected a text for ParamType.VTUploadedFile"_s;
        // JSON takes the value as it stands and keeps 4.0 as a decimal; a text given for JSON is
        // refused rather than parsed.
        QTest::newRow("json value") << uR"({"j":{"a":4.0}})"_s << u"j"_s << ParamType::JSON
                                    << uR"({"a":4.0})"_s << QString();
        QTest::newRow("json text never a document")
            << uR"({"j":"users/abc"})"_s << u"j"_s << ParamType::JSON << QString()
            << u"a text is not a value of ParamType.JSON"_s;
        // DocumentReference values are never read from the data, even from a path-like text.
        QTest::newRow("document reference never read")
            << uR"({"d":"users/abc"})"_s << u"d"_s << ParamType::DocumentReference << QString()
            << u"a text is not a value of ParamType.DocumentReference"_s;
    }
    void decoding() {
        QFETCH(QString, data);
        QFETCH(QString, name);
        QFETCH(ParamType, kind);
        QFETCH(QString, value);
        QFETCH(QString, error);
        MessageRecorder recorder;
        // parseJson's result is dereferenced unchecked, so every row's data must be valid JSON.
        const std::optional<ParamValue> read = getParameter(*parseJson(data.toUtf8()), name, kind);
        // For the row "whole number as text" the single expected line is: Error parsing parameter
        // "rows": a text is not a value of ParamType.int.
        const QStringList expectedLines =
            error.isNull() ? QStringList()
                           : QStringList{u"Error parsing parameter \"%1\": %2"_s.arg(name, error)};
        QCOMPARE(MessageRecorder::lines(), expectedLines);
        QCOMPARE(read.has_value(), !value.isNull());
        // Only a value that was read is written back and compared with the expected text.
        if (read)
            QCOMPARE(serializeParam(read, kind), value);
    }

    void typedValues() {
        const Json data = Json::parse(R"({"rows":12,"isLoaded":false,"school":"Kanti"})");
        // paramAs returns an optional of the requested C++ type, so each comparison checks both
        // the presence and the value.
        QCOMPARE(paramAs<qint64>(getParameter(data, u"rows"_s, ParamType::Int)), qint64(12));
        QCOMPARE(paramAs<bool>(getParameter(data, u"isLoaded"_s, ParamType::Bool)), false);
        QCOMPARE(paramAs<QString>(getParameter(data, u"school"_s, ParamType::String)), u"Kanti"_s);
    }
};

QTEST_GUILESS_MAIN(TestGetParameter)
#include "tst_get_parameter.moc"
