/*
 * Checks conversion between typed field JSON and FirestoreData: folding dotted keys into nested
 * maps, reading a users document into UsersRecord, and mapping points and colours to stored form
 * and back, including lists whose items differ in kind. The two helpers parse typed JSON into
 * FirestoreData and write it back as text, so every check is an exact string comparison that also
 * covers value kinds and key order.
 */
#include "backend/cloud/firestore_value_json.h"
#include "backend/cloud/users_record.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString text(const FirestoreData &data) {
    return writeJsonText(firestoreFieldsToJson(data));
}

// value() throws when the fields cannot be read, failing the test at once, so every input here
// must be valid.
FirestoreData fromJson(const char *valueJson) {
    return firestoreFieldsFromJson(Json::parse(valueJson)).value();
}

} // namespace

class TestFirestoreValue : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs typed JSON holding dotted keys with the expected result after folding. In the
    // first row "a.b" lands inside the existing map "a" after its field c; in the last, the string
    // under "a" is replaced by a map.
    void mergeNestedFieldsFoldsDottedKeys_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("merged");
        QTest::newRow("into an existing object")
            << u"{\"a.b\":{\"integerValue\":\"1\"},\"a\":{\"mapValue\":{\"fields\":{\"c\":{\"integerValue\":\"2\"}}}}}"_s
            << u"{\"a\":{\"mapValue\":{\"fields\":{\"c\":{\"integerValue\":\"2\"},\"b\":{\"integerValue\":\"1\"}}}}}"_s;
        QTest::newRow("several levels")
            << u"{\"x.y.z\":{\"integerValue\":\"3\"}}"_s
            << u"{\"x\":{\"mapValue\":{\"fields\":{\"y\":{\"mapValue\":{\"fields\":{\"z\":{\"integerValue\":\"3\"}}}}}}}}"_s;
        QTest::newRow("replaces a value that is no object")
            << u"{\"a\":{\"stringValue\":\"t\"},\"a.b\":{\"booleanValue\":true}}"_s
            << u"{\"a\":{\"mapValue\":{\"fields\":{\"b\":{\"booleanValue\":true}}}}}"_s;
    }
    void mergeNestedFieldsFoldsDottedKeys() {
        QFETCH(QString, input);
        QFETCH(QString, merged);
        FirestoreData data = fromJson(input.toUtf8().constData());
        QCOMPARE(text(mergeNestedFields(data)), merged);
    }

    // On reading, firestoreUtilData is dropped and an absent field such as the display name reads
    // as unset; toString prints the reference and the remaining fields in stored order, with the
    // time shown in local form.
    void usersDocumentRoundTrip() {
        const FirestoreData stored =
            fromJson(R"({"email":{"stringValue":"a@b.ch"},"uid":{"stringValue":"u1"},)"
                     R"("created_time":{"timestampValue":"2026-12-14T09:30:00.000Z"},)"
                     R"("firestoreUtilData":{"nullValue":null}})");
        const std::optional<UsersRecord> record = UsersRecord::fromSnapshot(stored, u"users/u1"_s);
        QVERIFY(record);
        QCOMPARE(record->email(), u"a@b.ch"_s);
        QCOMPARE(record->createdTime(), QDateTime(QDate(2026, 12, 14), QTime(10, 30))); // Zurich local time
        QVERIFY(!findField(record->data(), u"firestoreUtilData"_s));
        QVERIFY(!record->displayName());
        QCOMPARE(
            record->toString(),
            u"UsersRecord(reference: users/u1, data: {email: a@b.ch, uid: u1, created_time: 2026-12-14 10:30:00.000})"_s);
    }

    // LatLng becomes geoPointValue, QColor becomes lower-case hex text, an empty list stays an
    // empty array, and firestoreUtilData is dropped inside the nested map too; integral
    // coordinates come out as 1.0 and 2.0.
    void mapToFirestoreConvertsPointsAndColours() {
        const FirestoreData app{
            {u"place"_s, LatLng{47.5, 8.25}},
            {u"colours"_s, FirestoreList{QColor(0xFF, 0, 0), QColor(0, 0, 0xFF)}},
            {u"nested"_s, FirestoreData{{u"firestoreUtilData"_s, true}, {u"at"_s, LatLng{1, 2}}}},
            {u"empty"_s, FirestoreList{}}};
        const std::optional<FirestoreData> converted = mapToFirestore(app);
        QVERIFY(converted);
        QCOMPARE(
            text(*converted),
            uR"({"place":{"geoPointValue":{"latitude":47.5,"longitude":8.25}},)"
            uR"("colours":{"arrayValue":{"values":[{"stringValue":"#ff0000"},{"stringValue":"#0000ff"}]}},)"
            uR"("nested":{"mapValue":{"fields":{"at":{"geoPointValue":{"latitude":1.0,"longitude":2.0}}}}},)"
            uR"("empty":{"arrayValue":{"values":[]}}})"_s);
        // Back again: the points are LatLng once more.
        const std::optional<FirestoreData> back = mapFromFirestore(*converted);
        QVERIFY(back);
        // The field must exist and hold a LatLng, since both findField's result and as<LatLng>()
        // are dereferenced without a check.
        QCOMPARE(*findField(*back, u"place"_s)->as<LatLng>(), (LatLng{47.5, 8.25}));
    }

    // A list mixing kinds makes either direction return none rather than a partial result.
    void listOfMixedKindsFails() {
        QVERIFY(!mapToFirestore({{u"l"_s, FirestoreList{LatLng{1, 2}, u"x"_s}}}));
        QVERIFY(!mapFromFirestore(
            {{u"l"_s, FirestoreList{FirestoreTimestamp{QDateTime::currentDateTimeUtc()}, qint64(1)}}}));
        // safeGet turns a thrown exception into nullopt and otherwise wraps the returned value.
        QCOMPARE(safeGet([]() -> int { throw 1; }), std::nullopt);
        QCOMPARE(safeGet([] { return 4; }), 4);
    }
};

QTEST_GUILESS_MAIN(TestFirestoreValue)
#include "tst_firestore_value.moc"
