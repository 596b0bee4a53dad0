/*
 * Checks generated schema structs. maybeFromMap reads from optional JSON, accepting only objects
 * and rejecting a field of the wrong kind; toMap and serialize write back; equality and hashing
 * treat an unset field like its empty or false value.
 */
#include "backend/schema/structs/absence_type_struct.h"
#include "backend/schema/structs/data_struct.h"
#include "backend/schema/structs/is_same_room_struct.h"
#include "backend/schema/structs/timetable_entry_type_short_struct.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Parses text into optional JSON for the direct maybeFromMap calls below.
std::optional<Json> json(const char *text) {
    return parseJson(std::string_view(text));
}
} // namespace

class TestStructs : public QObject {
    Q_OBJECT

private slots:
    void absenceTypeReading_data();
    void absenceTypeReading();
    void isSameRoomReadsOnlyObjectsAndSerialisesText();
    void dataStructKeepsFieldOrderAndLeavesOutNone();
    void noneEqualsEmptyWithTheSameHash();
};

// A record still exists when the field is null or missing, only with the field unset, whereas a
// non-object, no value at all, or a number under the key gives no record.
void TestStructs::absenceTypeReading_data() {
    QTest::addColumn<QByteArray>("value"); // empty: none
    QTest::addColumn<bool>("hasRecord");
    QTest::addColumn<QString>("absenceType"); // "<none>" for a record without the field

    QTest::newRow("text beside other keys")
        << QByteArray(R"({"x":1,"absenceType":"Krank"})") << true << u"Krank"_s;
    QTest::newRow("object without the key") << QByteArray(R"({"x":1})") << true << u"<none>"_s;
    QTest::newRow("null value") << QByteArray(R"({"absenceType":null})") << true << u"<none>"_s;
    QTest::newRow("list") << QByteArray(R"([{"absenceType":"Krank"}])") << false << QString();
    QTest::newRow("text") << QByteArray(R"("Krank")") << false << QString();
    QTest::newRow("none") << QByteArray() << false << QString();
    QTest::newRow("number under the key cannot be read")
        << QByteArray(R"({"absenceType":3})") << false << QString();
}

void TestStructs::absenceTypeReading() {
    QFETCH(QByteArray, value);
    QFETCH(bool, hasRecord);
    QFETCH(QString, absenceType);

    // An empty column hands maybeFromMap none instead of the result of parsing empty text.
    const auto record = AbsenceTypeStruct::maybeFromMap(value.isEmpty() ? std::nullopt : parseJson(value));
    QCOMPARE(record.has_value(), hasRecord);
    if (record)
        QCOMPARE(record->absenceType().value_or(u"<none>"_s), absenceType);
}

// The field reads only from a JSON boolean, not the text "true"; serialize writes it as text while
// toMap keeps it a boolean. A default struct serialises to {} and equals one built with false,
// hash included.
void TestStructs::isSameRoomReadsOnlyObjectsAndSerialisesText() {
    QVERIFY(!IsSameRoomStruct::maybeFromMap(Json(true)));
    QVERIFY(!IsSameRoomStruct::maybeFromMap(json(R"({"isSameRoom":"true"})")));
    const auto record = IsSameRoomStruct::maybeFromMap(json(R"({"isSameRoom":true})"));
    QVERIFY(record);
    QCOMPARE(record->serialize(), u"{\"isSameRoom\":\"true\"}"_s);
    QCOMPARE(writeJsonText(record->toMap()), u"{\"isSameRoom\":true}"_s);
    QCOMPARE(IsSameRoomStruct().serialize(), u"{}"_s);
    QVERIFY(IsSameRoomStruct() == IsSameRoomStruct(false));
    QCOMPARE(IsSameRoomStruct().hash(), IsSameRoomStruct(false).hash());
    QVERIFY(!(IsSameRoomStruct() == IsSameRoomStruct(true)));
}

// isExcused does not appear in the output, and the keys come out Datum then Status whatever the
// input order; serialize gives the same text as writing toMap.
void TestStructs::dataStructKeepsFieldOrderAndLeavesOutNone() {
    const auto record =
        DataStruct::maybeFromMap(json(R"({"Status":"offen","isExcused":false,"Datum":"1.12."})"));
    QVERIFY(record);
    QCOMPARE(writeJsonText(record->toMap()), u"{\"Datum\":\"1.12.\",\"Status\":\"offen\"}"_s);
    QCOMPARE(record->serialize(), u"{\"Datum\":\"1.12.\",\"Status\":\"offen\"}"_s);
    QCOMPARE(record->status(), u"offen"_s);
    QVERIFY(!record->kursAnlass());
    QCOMPARE(record->debugText(), u"DataStruct({\"Datum\":\"1.12.\",\"Status\":\"offen\"})"_s);
}

// Unset and the empty string compare equal and hash alike, as a hashed container needs of equal
// values; different text compares unequal.
void TestStructs::noneEqualsEmptyWithTheSameHash() {
    const TimetableEntryTypeShortStruct none;
    const TimetableEntryTypeShortStruct empty({u""_s});
    const TimetableEntryTypeShortStruct other({u"L"_s});
    QVERIFY(none == empty);
    QCOMPARE(none.hash(), empty.hash());
    QVERIFY(!(none == other));
    QVERIFY(!(AbsenceTypeStruct({u"a"_s}) == AbsenceTypeStruct({u"b"_s})));
}

QTEST_GUILESS_MAIN(TestStructs)
#include "tst_structs.moc"
