/*
 * Checks InputFilter::filter(shown, edited), which returns the text a field keeps after one edit;
 * each row chooses maxLength(4), decimalNumber(), or decimalNumber that empties the field on
 * refusal.
 */
#include "vantor/input_filter.h"

#include <QTest>

using namespace Qt::StringLiterals;

// What a field keeps after one edit: deleting a run of characters always passes; any other edit
// (typing, pasting, replacing a selection) only when the field's whole text then fits.
class TestInputFilter : public QObject {
    Q_OBJECT

private slots:
    void edits_data() {
        QTest::addColumn<QString>("filter"); // "number", "emptying number" or "length 4"
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("kept");
        // "null" is no number, yet removing a character still passes.
        QTest::newRow("backspace in a refused start text")
            << u"number"_s << u"null"_s << u"nul"_s << u"nul"_s;
        QTest::newRow("delete in the middle") << u"number"_s << u"5,5"_s << u"55"_s << u"55"_s;
        QTest::newRow("cut of a selection") << u"number"_s << u"null"_s << u"nl"_s << u"nl"_s;
        QTest::newRow("all deleted") << u"length 4"_s << u"Deutsch"_s << QString() << QString();
        // "a" is shorter than "4.5" but is not a run cut from it, so it counts as a replacement
        // and must fit.
        QTest::newRow("selection replaced by a shorter text that does not fit")
            << u"number"_s << u"4.5"_s << u"a"_s << u"4.5"_s;
        QTest::newRow("typed letter") << u"number"_s << u"null"_s << u"nulla"_s << u"null"_s;
        // With EmptiesField, a refused edit gives empty text instead of keeping the shown text.
        QTest::newRow("typed letter empties an emptying field")
            << u"emptying number"_s << u"1.5"_s << u"1.5a"_s << QString();
        QTest::newRow("backspace in an emptying field")
            << u"emptying number"_s << u"1,5"_s << u"1,"_s << u"1,"_s;
        QTest::newRow("typed digit that fits") << u"number"_s << u"4."_s << u"4.5"_s << u"4.5"_s;
        QTest::newRow("a fifth character") << u"length 4"_s << u"Deut"_s << u"Deuts"_s << u"Deut"_s;
        // "Deutsch" already has 7 characters; typing one more does not make it fit, so the text
        // stays as it was.
        QTest::newRow("typing into a longer stored name")
            << u"length 4"_s << u"Deutsch"_s << u"Deutschx"_s << u"Deutsch"_s;
        // Pasting 5 characters into an empty field with a limit of 4 keeps the field empty.
        QTest::newRow("pasted text too long") << u"length 4"_s << QString() << u"Mathe"_s << QString();
    }
    void edits() {
        QFETCH(QString, filter);
        QFETCH(QString, shown);
        QFETCH(QString, edited);
        QFETCH(QString, kept);
        // Any name other than the two tested here selects the emptying number filter.
        const InputFilter input = filter == u"length 4"_s ? InputFilter::maxLength(4)
                                  : filter == u"number"_s
                                      ? InputFilter::decimalNumber()
                                      : InputFilter::decimalNumber(InputFilter::Refusal::EmptiesField);
        QCOMPARE(input.filter(shown, edited), kept);
    }
};

QTEST_GUILESS_MAIN(TestInputFilter)
#include "tst_input_filter.moc"
