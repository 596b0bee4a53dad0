/*
 * Checks the responsive and text helpers: which width class a width falls into, the visibility
 * flag chosen for that class, cutting long texts with an ellipsis, date text that ignores the
 * locale, and removing nulls from JSON and lists.
 */
#include "vantor/vantor_util.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestVantorUtil : public QObject {
    Q_OBJECT

private slots:
    void widthClass_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("expected");
        // The limits are: below 479 is Phone (478.5 included), 479 up to below 767 is Tablet, 767
        // up to below 991 is TabletLandscape, and 991 and up is Desktop.
        QTest::newRow("478") << 478.0 << int(WidthClass::Phone);
        QTest::newRow("478.5") << 478.5 << int(WidthClass::Phone);
        QTest::newRow("479") << 479.0 << int(WidthClass::Tablet);
        QTest::newRow("766") << 766.0 << int(WidthClass::Tablet);
        QTest::newRow("767") << 767.0 << int(WidthClass::TabletLandscape);
        QTest::newRow("990") << 990.0 << int(WidthClass::TabletLandscape);
        QTest::newRow("991") << 991.0 << int(WidthClass::Desktop);
    }
    void widthClass() {
        QFETCH(double, width);
        QFETCH(int, expected);
        QCOMPARE(int(widthClassForWidth(width)), expected);
    }

    void responsiveVisibilityPicksTheClassFlag() {
        // The flags follow the class order, so 479 (Tablet) takes the second flag, false, and 991
        // (Desktop) takes the fourth, true.
        QCOMPARE(responsiveVisibility(479, true, false, true, true), false);
        QCOMPARE(responsiveVisibility(991, false, false, false, true), true);
        // With only one flag given, that flag decides for a phone width.
        QCOMPARE(responsiveVisibility(300, false), false);
    }

    void overflow_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("expected");
        // The cut keeps max characters and then adds the ellipsis, so a max of 4 gives "Math…"; a
        // text of exactly max characters stays whole.
        QTest::newRow("cut") << u"Mathematik"_s << 4 << u"Math…"_s;
        QTest::newRow("exact") << u"Mathematik"_s << 10 << u"Mathematik"_s;
        QTest::newRow("empty") << QString() << 0 << QString();
        // An emoji is two UTF-16 code units; the cut may split it, as the platform counts.
        QTest::newRow("code units") << u"a😀b"_s << 2 << (u"a"_s + QChar(0xD83D) + u"…"_s);
    }
    void overflow() {
        QFETCH(QString, text);
        QFETCH(int, max);
        QFETCH(QString, expected);
        QCOMPARE(maybeHandleOverflow(text, max), expected);
    }

    void dateFormatIgnoresSystemLocale() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Switzerland));
        // Even under a Swiss German default locale, the text is month/day/year without leading
        // zeros.
        QCOMPARE(dateTimeFormat(QDateTime(QDate(2024, 10, 2), QTime(8, 0))), u"10/2/2024"_s);
        QCOMPARE(dateTimeFormat(std::nullopt), QString());
        // Resets the default locale so later tests see the C locale again.
        QLocale::setDefault(QLocale::c());
    }

    void withoutNullsKeepsOrder() {
        using Json = nlohmann::ordered_json;
        // Nulls are removed from arrays and objects alike, and ordered_json shows that the
        // remaining keys keep their order.
        QCOMPARE(withoutNulls(Json::parse(R"([1,null,"a",null])")).dump(), R"([1,"a"])");
        QCOMPARE(withoutNulls(Json::parse(R"({"z":1,"n":null,"a":2})")).dump(), R"({"z":1,"a":2})");
        QCOMPARE(withoutNulls(QList<std::optional<int>>{1, std::nullopt, 3}), (QList<int>{1, 3}));
    }
};

QTEST_GUILESS_MAIN(TestVantorUtil)
#include "tst_vantor_util.moc"
