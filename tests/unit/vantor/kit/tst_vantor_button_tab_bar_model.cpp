/*
 * Checks that VantorButtonTabBarModel gives each tab a selection level that fades from the
 * previous tab to the current one of a VantorTabController, and tells every tap. Each test builds
 * a Fixture with five day tabs, a model tester that checks model consistency on every change, and
 * a spy on tapped. Instead of waiting for the fade, tests set the animation's current time
 * directly, so every intermediate value is exact. The tests cover taps, index changes from the
 * controller during a fade, colour roles blended by the fade, and rows added or dropped at the
 * end.
 */
#include "vantor_button_tab_bar_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The home page's five day tabs over a controller that starts on `index`.
struct Fixture {
    // The controller's first argument matches the five tabs set below, and `index` is the tab it
    // starts on.
    explicit Fixture(int index)
        : controller(5, index) {
        bar.setTabs({u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s, u"Fr"_s});
        bar.setController(&controller);
    }
    // Gathers selection() for every row, so a whole fade state compares as one list. For example,
    // halfway from tab 0 to tab 3 it is {0.5, 0, 0, 0.5, 0}.
    QList<qreal> selections() const {
        QList<qreal> result;
        for (int tab = 0; tab < bar.rowCount(); ++tab)
            result.append(bar.selection(tab));
        return result;
    }
    // Jumps the animation to an absolute time without the event loop. A later call may move
    // backward, as after a restart.
    void fadeTo(int milliseconds) { bar.animation()->setCurrentTime(milliseconds); }

    VantorTabController controller;
    VantorButtonTabBarModel bar;
    // Checks the model's consistency rules on every signal it emits and fails the running test on
    // any breach.
    QAbstractItemModelTester tester{&bar, QAbstractItemModelTester::FailureReportingMode::QtTest};
    // Each entry is one tapped emission, and its first argument is the tapped tab.
    QSignalSpy taps{&bar, &VantorButtonTabBarModel::tapped};
};

} // namespace

class TestVantorButtonTabBarModel : public QObject {
    Q_OBJECT

private slots:
    void startsOnTheControllersTabWithoutAFade() {
        Fixture f(2);
        // The controller's starting tab is fully selected at once, and no animation runs.
        QCOMPARE(f.selections(), (QList<qreal>{0, 0, 1, 0, 0}));
        QCOMPARE(f.bar.animation()->state(), QAbstractAnimation::Stopped);
    }

    void aTapOnTheChosenTabOnlyTellsTheTap() {
        Fixture f(2);
        // Tapping the tab already chosen emits tapped but starts no fade.
        f.bar.tap(2);
        QCOMPARE(f.taps.count(), 1);
        QCOMPARE(f.taps.at(0).at(0).toInt(), 2);
        QCOMPARE(f.bar.animation()->state(), QAbstractAnimation::Stopped);
        QCOMPARE(f.selections(), (QList<qreal>{0, 0, 1, 0, 0}));
    }

    void aTapFadesOverTwoHundredMilliseconds() {
        Fixture f(0);
        f.bar.tap(3);
        // The tap moves the controller too, but the fade has not started its clock yet, so tab 0
        // is still fully selected.
        QCOMPARE(f.controller.index(), 3);
        QCOMPARE(f.taps.count(), 1);
        QCOMPARE(f.bar.animation()->duration(), 200);
        QCOMPARE(f.selections(), (QList<qreal>{1, 0, 0, 0, 0}));
        f.fadeTo(100);
        // At 100 ms of 200 the levels are linear: tab 0 keeps 1 − 0.5 and tab 3 gains 0.5, and
        // they always sum to 1.
        QCOMPARE(f.selections(), (QList<qreal>{0.5, 0, 0, 0.5, 0}));
        f.fadeTo(200);
        QCOMPARE(f.selections(), (QList<qreal>{0, 0, 0, 1, 0}));
    }

    void aChangeMidFadeRestartsFromTheTabChosenJustBefore() {
        Fixture f(0);
        f.bar.tap(1);
        f.fadeTo(100);
        f.controller.setIndex(3); // a swipe of the shared views, not a tap
        // At 100 ms the fade from 0 to 1 was half done, yet the new fade starts from tab 1 as if
        // fully chosen. At 50 ms of the new 200 ms fade the progress is 0.25, so tab 1 reads 0.75
        // and tab 3 reads 0.25.
        QCOMPARE(f.bar.currentIndex(), 3);
        QCOMPARE(f.bar.previousIndex(), 1);
        QCOMPARE(f.selections(), (QList<qreal>{0, 1, 0, 0, 0}));
        f.fadeTo(50);
        QCOMPARE(f.selections(), (QList<qreal>{0, 0.75, 0, 0.25, 0}));
        // The swipe went through the controller, so the tap count stays at one.
        QCOMPARE(f.taps.count(), 1);
    }

    void looksFollowTheFade() {
        Fixture f(0);
        f.bar.setProperty("backgroundColor", QColor(0xCE, 0x03, 0x5F, 0x4C));
        f.bar.setProperty("unselectedBackgroundColor", QColor(0x14, 0x18, 0x1B));
        f.bar.setProperty("labelColor", QColor(Qt::white));
        f.bar.setProperty("unselectedLabelColor", QColor(0x95, 0xA1, 0xAC));
        // Reads one colour role of one tab through the model index, as a view would.
        const auto look = [&f](int tab, int role) { return f.bar.index(tab).data(role).value<QColor>(); };
        QCOMPARE(look(0, VantorButtonTabBarModel::FillColorRole), QColor(0xCE, 0x03, 0x5F, 0x4C));
        QCOMPARE(look(1, VantorButtonTabBarModel::FillColorRole), QColor(0x14, 0x18, 0x1B));
        QCOMPARE(look(1, VantorButtonTabBarModel::LabelColorRole), QColor(0x95, 0xA1, 0xAC));

        f.bar.tap(1);
        f.fadeTo(100);
        const QColor halfway = look(1, VantorButtonTabBarModel::LabelColorRole);
        // Halfway, the label's red blends the unselected 0x95 (149) with white's 255 and rounds
        // half up: (149 + 255 + 1) / 2 = 202. The fill's alpha blends the opaque 255 with 0x4C
        // (76): (255 + 76 + 1) / 2 = 166.
        QCOMPARE(halfway.red(), (0x95 + 0xFF + 1) / 2);
        QCOMPARE(look(1, VantorButtonTabBarModel::FillColorRole).alpha(), (0xFF + 0x4C + 1) / 2);
    }

    void tabsAreAddedAndDroppedAtTheEnd() {
        Fixture f(0);
        QSignalSpy inserted(&f.bar, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&f.bar, &QAbstractItemModel::rowsRemoved);
        f.bar.setTabs({u"Mo"_s, u"Di"_s});
        // Going from five tabs to two emits one removal covering rows 2 to 4. Arguments 1 and 2
        // are the first and last removed rows.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 2);
        QCOMPARE(removed.at(0).at(2).toInt(), 4);
        f.bar.setTabs({u"Mo"_s, u"Di"_s, u"Mi"_s});
        QCOMPARE(inserted.count(), 1);
        // Growing from two tabs to three inserts only the new row 2, which carries the new text.
        QCOMPARE(inserted.at(0).at(1).toInt(), 2);
        QCOMPARE(f.bar.index(2).data(VantorButtonTabBarModel::TextRole).toString(), u"Mi"_s);
    }
};

QTEST_MAIN(TestVantorButtonTabBarModel)
#include "tst_vantor_button_tab_bar_model.moc"
