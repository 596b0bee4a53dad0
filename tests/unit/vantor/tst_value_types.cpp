/*
 * Checks the text forms, equality and hashing of the value types, and the JSON round trip of an
 * uploaded file. LatLng and VTPlace are expected to compare by value, with a place hashing as its
 * coordinate alone. VTUploadedFile is expected to compare its byte buffer by pointer.
 * Deserializing should fill absent or null fields with defaults, reject wrongly typed fields with
 * an exact reason, and keep only the low byte of each number.
 */
#include "vantor/lat_lng.h"
#include "vantor/place.h"
#include "vantor/uploaded_file.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestValueTypes : public QObject {
    Q_OBJECT

private slots:
    void latLngTexts() {
        const LatLng point{47.5, 8.0};
        // textForm always writes a decimal part for whole numbers, so 8 becomes "8.0"; toString
        // labels the same two values.
        QCOMPARE(point.textForm(), u"47.5,8.0"_s);
        QCOMPARE(point.toString(), u"LatLng(lat: 47.5, lng: 8.0)"_s);
        // Very small values keep exponent form, so 1e-7 prints as "1e-07", while -3 still gains
        // ".0".
        QCOMPARE(LatLng(1e-7, -3).textForm(), u"1e-07,-3.0"_s);
    }

    void latLngEqualityAndHash() {
        // Integer and double arguments make equal points.
        QVERIFY(LatLng(47.5, 8) == LatLng(47.5, 8.0));
        // Swapping latitude and longitude gives a different point, so equality is not symmetric in
        // the two fields.
        QVERIFY(LatLng(47.5, 8) != LatLng(8, 47.5));
        // The expected hash is the plain sum of the two coordinate hashes, which pins that exact
        // combination.
        QCOMPARE(qHash(LatLng(1.5, 2.5)), qHash(1.5) + qHash(2.5));
    }

    void placeEqualityAndHash() {
        const VTPlace place{{47.5, 8.0}, u"Schule"_s, u"Weg 1"_s, u"Zürich"_s, u"ZH"_s, u"CH"_s, u"8000"_s};
        VTPlace other = place;
        QVERIFY(place == other);
        // Changing only the zip code breaks equality, yet the hash below still comes from latLng
        // alone, so places at one point share a hash and only == tells them apart.
        other.zipCode = u"8001"_s;
        QVERIFY(place != other);
        QCOMPARE(qHash(place), qHash(place.latLng));
    }

    void uploadedFileSerializesEveryField() {
        // The two bytes 0x01 and 0xff are expected in the JSON as the number list [1,255], not as
        // base64.
        const VTUploadedFile file{u"a.png"_s, std::make_shared<const QByteArray>(QByteArray("\x01\xff", 2)),
                                  10.0,       20.5,
                                  u"LKO2"_s,  u"orig.png"_s};
        QCOMPARE(
            file.serialize(),
            uR"({"name":"a.png","bytes":[1,255],"height":10.0,"width":20.5,"blurHash":"LKO2","originalFilename":"orig.png"})"_s);
        // A default file writes null for every field except originalFilename, which comes out as
        // an empty text.
        QCOMPARE(
            VTUploadedFile().serialize(),
            uR"({"name":null,"bytes":null,"height":null,"width":null,"blurHash":null,"originalFilename":""})"_s);
        // The round trip compares byte contents, because the deserialized file holds its own
        // buffer.
        const std::optional<VTUploadedFile> back = VTUploadedFile::deserialize(file.serialize());
        QVERIFY(back);
        QCOMPARE(*back->bytes, *file.bytes);
        QCOMPARE(back->serialize(), file.serialize());
    }

    void uploadedFileFromNameOnly() {
        // Missing keys are allowed: bytes becomes an empty buffer rather than no buffer, and the
        // numbers and blurHash stay empty.
        const std::optional<VTUploadedFile> file = VTUploadedFile::deserialize(uR"({"name":"x.pdf"})"_s);
        QVERIFY(file);
        QCOMPARE(file->name, u"x.pdf"_s);
        QVERIFY(file->bytes && file->bytes->isEmpty());
        QCOMPARE(file->originalFilename, QString());
        QVERIFY(!file->height && !file->width && !file->blurHash);
        // Explicit nulls act like missing keys, including originalFilename, which becomes a null
        // QString.
        const std::optional<VTUploadedFile> nulls =
            VTUploadedFile::deserialize(uR"({"name":null,"bytes":null,"originalFilename":null})"_s);
        QVERIFY(nulls);
        QCOMPARE(nulls->name, QString());
        QVERIFY(nulls->bytes && nulls->bytes->isEmpty());
    }

    void uploadedFileEqualityNeedsTheSameBuffer() {
        const auto buffer = std::make_shared<const QByteArray>("abc");
        const VTUploadedFile first{u"a"_s, buffer, {}, {}, {}, {}};
        const VTUploadedFile sameBuffer{u"a"_s, buffer, {}, {}, {}, {}};
        // Equal contents in a separate buffer make an unequal file, so equality compares the
        // shared pointer, not the bytes.
        const VTUploadedFile equalBytes{u"a"_s, std::make_shared<const QByteArray>("abc"), {}, {}, {}, {}};
        QVERIFY(first == sameBuffer);
        QCOMPARE(qHash(first), qHash(sameBuffer));
        QVERIFY(first != equalBytes);
    }

    // Each row pairs an input with the exact reason written through the error pointer.
    void uploadedFileRejects_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not JSON") << u"{x"_s << u"not a JSON object: {x"_s;
        QTest::newRow("a list") << u"[1]"_s << u"not a JSON object: [1]"_s;
        QTest::newRow("name is a number") << uR"({"name":5})"_s << uR"("name" is not a text)"_s;
        // A base64 text is refused, because bytes must be a JSON array of whole numbers.
        QTest::newRow("bytes is a text")
            << uR"({"bytes":"AQI="})"_s << uR"("bytes" is not a list of whole numbers)"_s;
        QTest::newRow("a byte is decimal")
            << uR"({"bytes":[1.5]})"_s << uR"("bytes" is not a list of whole numbers)"_s;
        QTest::newRow("height is a text") << uR"({"height":"10"})"_s << uR"("height" is not a number)"_s;
    }
    void uploadedFileRejects() {
        QFETCH(QString, text);
        QFETCH(QString, reason);
        QString error;
        QVERIFY(!VTUploadedFile::deserialize(text, &error));
        QCOMPARE(error, reason);
    }

    void uploadedFileKeepsTheLowByteOfEachNumber() {
        // 256 keeps its low byte 0, -1 becomes 0xff and 65 stays 0x41, so values outside 0..255
        // wrap instead of failing.
        const std::optional<VTUploadedFile> file = VTUploadedFile::deserialize(uR"({"bytes":[256,-1,65]})"_s);
        QVERIFY(file);
        QCOMPARE(*file->bytes, QByteArray("\x00\xff\x41", 3));
    }
};

QTEST_GUILESS_MAIN(TestValueTypes)
#include "tst_value_types.moc"
