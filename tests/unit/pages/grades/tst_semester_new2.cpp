/*
 * Tests a preview page model that shows a fixed sample semester card. One test starts the model
 * inside a page fixture that holds a parental sign-in and stored semesters. It checks that the
 * start logs only a screen view, sends no request and leaves the stored state unchanged. The other
 * test reads the card's name, period, badges and figures from a model that was never given a
 * context or started.
 */
#include "badge_texts.h"
#include "page_fixture.h"
#include "semester_new2_model.h"

#include <QColor>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Flattens each figure map to "label=value" so a whole list is checked in one QStringList
// comparison; a missing key gives an empty text on its side of the '='.
QStringList figureTexts(const QVariantList &figures) {
    QStringList texts;
    for (const QVariant &figure : figures)
        texts << figure.toMap().value(u"label"_s).toString() + u'=' +
                     figure.toMap().value(u"value"_s).toString();
    return texts;
}

} // namespace

class TestSemesterNew2 : public QObject {
    Q_OBJECT

private slots:
    // The preview reads, asks and stores nothing: signed in as a parent with semesters stored,
    // it still logs only its screen view and shows the same sample card.
    void opensWithItsScreenViewOnly() {
        PageFixture fixture;
        fixture.state.setIsParentalMode(true);
        fixture.state.setSemester(Json::parse(R"([{"name":"Frühling 2026","isCurrent":true}])"));
        // The snapshot is taken before the page exists, so the final comparison catches any write
        // made by setContext or start.
        const Json stored = fixture.storedState();

        SemesterNew2Model page;
        // The fixture's context carries its analytics sink, network recorder and store, which are
        // the three things checked below.
        page.setContext(fixture.context());
        page.start();

        QCOMPARE(fixture.sink.events, QStringList{u"screen_view"_s});
        QCOMPARE_JSON(fixture.sink.parameters.value(0),
                      Json({{"screen_name", "SemesterNew2"}, {"user", "unset"}}));
        QVERIFY(fixture.network.sent.isEmpty());
        QCOMPARE_JSON(fixture.storedState(), stored);
        QCOMPARE(page.name(), u"Fall 2024"_s);
    }

    // Builds the model with no context and no start, so the texts below cannot depend on the store
    // or the network.
    void sampleCard() {
        SemesterNew2Model page;
        QCOMPARE(page.name(), u"Fall 2024"_s);
        QCOMPARE(page.period(), u"September 2024 - December 2024"_s);
        QCOMPARE(badgeTexts(page.badges()), (QStringList{u"Aktiv=#4cce035f"_s, u"Completed=#ff39d2c0"_s,
                                                         u"Jahrespromotion=#7fc96f46"_s}));
        QCOMPARE(figureTexts(page.figures()),
                 (QStringList{u"Kurse=12"_s, u"Plus Punkte=6.5"_s, u"Durchschnitt=4.65"_s}));
    }
};

QTEST_GUILESS_MAIN(TestSemesterNew2)
#include "tst_semester_new2.moc"
