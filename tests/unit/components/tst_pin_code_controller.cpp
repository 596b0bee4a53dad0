/*
 * Checks that PinCodeController keeps at most the first six ASCII digits of any text and counts as
 * complete only at six. It also checks that the active box, each box's digit and each box's border
 * colour all follow from that kept text. The completed signal fires once, and edited fires only
 * when the kept digits really change.
 */
#include "pin_code_controller.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPinCodeController : public QObject {
    Q_OBJECT

private slots:
    void keepsTheFirstSixDigits_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digits") << u"4829"_s << u"4829"_s;
        QTest::newRow("letters dropped") << u"4a8-2 9"_s << u"4829"_s;
        // The seventh digit is ignored, so the kept text never grows past six characters.
        QTest::newRow("seventh digit not taken") << u"4829137"_s << u"482913"_s;
        QTest::newRow("pasted text") << u"Dein Code: 482 913, gültig bis 2027"_s << u"482913"_s;
        QTest::newRow("no digits") << u"abc"_s << QString();
        // Arabic-Indic digits are not taken; only ASCII 0-9 count, so nothing is kept.
        QTest::newRow("other scripts' digits") << u"٤٨٢"_s << QString();
    }

    void keepsTheFirstSixDigits() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        PinCodeController pin;
        pin.setText(typed);
        QCOMPARE(pin.text(), kept);
        // isComplete follows the kept length, so it is true only in the rows that keep six digits.
        QCOMPARE(pin.isComplete(), kept.size() == 6);
    }

    void completesOnceAndMarksTheBoxes() {
        PinCodeController pin;
        QSignalSpy completed(&pin, &PinCodeController::completed);
        QSignalSpy edited(&pin, &PinCodeController::edited);
        const QColor primary = QColor::fromRgba(0xFFCE035F);
        const QColor empty = QColor::fromRgba(0x4CCE035F);
        QCOMPARE(pin.boxBorderColor(0, true), primary);
        QCOMPARE(pin.boxBorderColor(0, false), empty);
        pin.setText(u"12"_s);
        // With two digits kept, the active box is the next empty one, index 2.
        QCOMPARE(pin.activeBox(), 2);
        QCOMPARE(pin.boxBorderColor(1, true), QColor(Qt::white));
        QCOMPARE(pin.boxBorderColor(2, true), primary);
        QCOMPARE(pin.digitAt(1), u"2"_s);
        QCOMPARE(pin.digitAt(2), QString());
        pin.setText(u"123456"_s);
        pin.setText(u"1234567"_s); // the seventh digit changes nothing
        // After "123456" the seven-digit text keeps the same six digits, so neither signal fires
        // again: completed stays at 1 and edited at 2 (for "12" and "123456").
        QCOMPARE(completed.size(), 1);
        QCOMPARE(edited.size(), 2);
        // When every box is filled, the active box stays on the last index, 5, rather than moving
        // past it.
        QCOMPARE(pin.activeBox(), 5);
        QCOMPARE(pin.boxBorderColor(5, true), primary);
        QCOMPARE(pin.boxBorderColor(5, false), QColor(Qt::white));
    }
};

QTEST_GUILESS_MAIN(TestPinCodeController)
#include "tst_pin_code_controller.moc"
