// "Absenz" tab → an open absence → "Entschuldigen" → e-mail → send: the launcher receives the
// "mailto:" address.
#include "quick_item_search.h"
#include "shown_pages.h"
#include "vantor/snack_bar_service.h"

#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

namespace {

// Types the text into the focused field, one key event per character.
void typeText(QWindow *window, const QString &text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class TestAbsencesJourney : public QObject {
    Q_OBJECT

private slots:
    void excuseByEmail();
};

void TestAbsencesJourney::excuseByEmail() {
    ShownPages pages;
    QVERIFY(pages.isShown());
    HomeViewFixture &fixture = pages.fixture;
    QQuickWindow *window = pages.window;
    QQuickItem *root = window->contentItem();

    fixture.services().router()->goNamed(u"Absences"_s);
    const auto openAbsence = [](QQuickItem *item) {
        return QString::fromLatin1(item->metaObject()->className())
                   .startsWith(u"AbsenceEntryCard_QMLTYPE"_s) &&
               item->property("course").toString() == u"Englisch"_s;
    };
    // The page's load ends with its notice; until then the summary's spinner can still move the list.
    QTRY_VERIFY(fixture.services().snackBars()->isShowing());
    // Tapped once it has stood still a few turns: the list may still settle after the load.
    QPoint lastCentre(-1, -1);
    int still = 0;
    const auto standsStill = [&] {
        QQuickItem *card = findVisibleItem(root, openAbsence);
        if (!card)
            return false;
        const QPoint centre = centreOf(card);
        still = centre == lastCentre ? still + 1 : 0;
        lastCentre = centre;
        return still >= 3;
    };
    QTRY_VERIFY(standsStill());
    QTest::mouseClick(window, Qt::LeftButton, {}, lastCentre);

    QTRY_VERIFY(findVisibleNamed(root, u"excuseButton"_s));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(findVisibleNamed(root, u"excuseButton"_s)));

    QTRY_VERIFY(findVisibleNamed(root, u"option:Email"_s));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(findVisibleNamed(root, u"option:Email"_s)));
    QTRY_VERIFY(findVisibleNamed(root, u"emailField"_s));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(findVisibleNamed(root, u"emailField"_s)));
    typeText(window, u"eltern@example.ch"_s);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(findVisibleNamed(root, u"messageField"_s)));
    typeText(window, u"Krank & müde"_s);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(findVisibleNamed(root, u"sendButton"_s)));

    QTRY_COMPARE(fixture.launcher().opened().size(), 1);
    const QString address = fixture.launcher().opened().first();
    QVERIFY2(address.startsWith(
                 u"mailto:eltern@example.ch?subject=Absenz%20Entschuldigen&body=Ich%20war%20am%20"_s),
             qPrintable(address));
    QVERIFY2(address.contains(u"%20im%20Kurs%20%22Englisch%22%20bei%20Claire%20Smith%20"_s),
             qPrintable(address));
    QVERIFY2(address.endsWith(u"abwesend.%0AKrank%20%26%20m%C3%BCde"_s), qPrintable(address));
    // The sheet stays open after sending.
    QVERIFY(findVisibleNamed(root, u"sendButton"_s));
}

QTEST_MAIN(TestAbsencesJourney)
#include "tst_absences_journey.moc"
