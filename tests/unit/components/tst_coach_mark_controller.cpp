/*
 * Tests CoachMarkController, which steps through the targets from createWalkthroughTargets,
 * showing each target's title and pointing at a QQuickItem found through an item lookup. init()
 * places three stacked items in a window before each test, and tour() gives the controller a
 * lookup into that map, so tests hide, move, clip or remove items to see which steps are shown.
 * The end of a tour is observed through the finished and skipped signals and isActive(). The
 * CoachMarkKeys registry and the static card placement are checked as well.
 */
#include "coach_mark_controller.h"
#include "walkthroughs/lesson_walkthrough.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCoachMarkController : public QObject {
    Q_OBJECT

    QQuickWindow window;
    // Map that the lookup reads; a missing key yields nullptr through QHash::value.
    QHash<QString, QQuickItem *> items;

    // Each call builds a new controller parented to the test object, so it lives until the test
    // object is destroyed.
    CoachMarkController *tour() {
        auto *controller = new CoachMarkController(createWalkthroughTargets(), this);
        controller->setItemLookup([this](const QString &key) { return items.value(key); });
        return controller;
    }

private slots:
    void init() {
        // Deletes the previous test's items, so each test starts with fresh items that are visible
        // and not clipped.
        qDeleteAll(window.contentItem()->childItems());
        items.clear();
        window.resize(400, 800);
        qreal y = 0;
        // With y += 120, the items sit at 120, 240 and 360, each 300 by 100, all inside the 400 by
        // 800 window.
        for (const char *key : {lessonListKey, dayTabKey, weekSwitchKey}) {
            auto *item = new QQuickItem(window.contentItem());
            item->setSize(QSizeF(300, 100));
            item->setY(y += 120);
            items.insert(QString::fromLatin1(key), item);
        }
    }

    void targetsOfTheLessonTour() {
        const QList<CoachMarkTarget> targets = createWalkthroughTargets();
        QCOMPARE(targets.size(), 3);
        QCOMPARE(targets[0].key, u"listView99qsf1k1"_s);
        QCOMPARE(targets[1].title, u"Tagesansicht"_s);
        QVERIFY(targets[1].description.startsWith(u"Hier kannst du  mittels Swipe"_s));
        QCOMPARE(targets[2].key, u"container5lltfbnx"_s);
    }

    // Three next() calls pass the three targets; the third emits finished once and deactivates the
    // controller, and a fourth next() after the end emits nothing more.
    void tapsWalkThroughEveryTargetThenFinish() {
        CoachMarkController *controller = tour();
        QSignalSpy finished(controller, &CoachMarkController::finished);
        QSignalSpy skipped(controller, &CoachMarkController::skipped);
        controller->show();
        QVERIFY(controller->isActive());
        QCOMPARE(controller->targetItem(), items.value(u"listView99qsf1k1"_s));
        QCOMPARE(controller->title(), u"Lektion"_s);
        controller->next();
        controller->next();
        QCOMPARE(controller->title(), u"Verschiedene Wochen"_s);
        QCOMPARE(finished.size(), 0);
        controller->next();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(skipped.size(), 0);
        QVERIFY(!controller->isActive());
        controller->next();
        QCOMPARE(finished.size(), 1);
    }

    // how names the way one target leaves the screen; titles lists the steps expected, in order.
    void targetsNotOnScreenArePassedOver_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("titles");
        const QStringList withoutList{u"Tagesansicht"_s, u"Verschiedene Wochen"_s};
        QTest::newRow("lesson list hidden") << u"listView99qsf1k1"_s << u"hidden"_s << withoutList;
        QTest::newRow("lesson list not attached") << u"listView99qsf1k1"_s << u"detached"_s << withoutList;
        QTest::newRow("lesson list beside the window")
            << u"listView99qsf1k1"_s << u"outside"_s << withoutList;
        QTest::newRow("lesson list on a page scrolled away")
            << u"listView99qsf1k1"_s << u"clipped"_s << withoutList;
        QTest::newRow("day tab hidden")
            << u"tabFgkp4fds"_s << u"hidden"_s << QStringList{u"Lektion"_s, u"Verschiedene Wochen"_s};
        QTest::newRow("week switch hidden")
            << u"container5lltfbnx"_s << u"hidden"_s << QStringList{u"Lektion"_s, u"Tagesansicht"_s};
    }
    void targetsNotOnScreenArePassedOver() {
        QFETCH(QString, key);
        QFETCH(QString, how);
        QQuickItem *item = items.value(key);
        if (how == u"hidden") {
            item->setVisible(false);
        } else if (how == u"detached") {
            items.remove(key);
        } else if (how == u"outside") {
            // x 410 starts the item past the right edge of the 400-wide window.
            item->setX(410);
        } else {
            // A page of a clipped pager, one page to the right of the shown one.
            auto *pager = new QQuickItem(window.contentItem());
            pager->setSize(QSizeF(300, 100));
            pager->setClip(true);
            item->setParentItem(pager);
            // x 310 lies beyond the pager's 300 width, so clipping hides the whole item even
            // though it is still visible.
            item->setPosition(QPointF(310, 0));
        }
        CoachMarkController *controller = tour();
        QSignalSpy finished(controller, &CoachMarkController::finished);
        QStringList shown;
        controller->show();
        // The cap of 5 ends the loop if the controller never deactivates.
        while (controller->isActive() && shown.size() < 5) {
            shown.append(controller->title());
            controller->next();
        }
        QTEST(shown, "titles");
        // A tour that passes over steps still ends with finished.
        QCOMPARE(finished.size(), 1);
    }

    // When no target is on screen, show() leaves the controller inactive and emits neither signal.
    void tourWithNothingOnScreenEndsUntold() {
        for (QQuickItem *item : std::as_const(items))
            item->setVisible(false);
        CoachMarkController *controller = tour();
        QSignalSpy finished(controller, &CoachMarkController::finished);
        QSignalSpy skipped(controller, &CoachMarkController::skipped);
        controller->show();
        QVERIFY(!controller->isActive());
        QCOMPARE(finished.size() + skipped.size(), 0);
    }

    void skipEndsTheTourAsSkipped() {
        CoachMarkController *controller = tour();
        QSignalSpy finished(controller, &CoachMarkController::finished);
        QSignalSpy skipped(controller, &CoachMarkController::skipped);
        // The owner's handler runs while the overlay is still up.
        bool activeInHandler = false;
        // Records isActive at the moment skipped is delivered, which must still be true.
        connect(controller, &CoachMarkController::skipped, this,
                [&] { activeInHandler = controller->isActive(); });
        controller->show();
        controller->skip();
        QCOMPARE(skipped.size(), 1);
        QCOMPARE(finished.size(), 0);
        QVERIFY(activeInHandler);
        QVERIFY(!controller->isActive());
    }

    // dismiss() ends the tour without emitting finished or skipped.
    void dismissEndsWithoutTellingTheOwner() {
        CoachMarkController *controller = tour();
        QSignalSpy finished(controller, &CoachMarkController::finished);
        QSignalSpy skipped(controller, &CoachMarkController::skipped);
        controller->show();
        controller->dismiss();
        QVERIFY(!controller->isActive());
        QCOMPARE(finished.size() + skipped.size(), 0);
    }

    // Works on the shared singleton; detach leaves nullptr behind, so no item stays registered for
    // later tests.
    void keysFindTheAttachedElement() {
        QQuickItem item;
        CoachMarkKeys::instance()->attach(u"tabFgkp4fds"_s, &item);
        QCOMPARE(CoachMarkKeys::instance()->itemFor(u"tabFgkp4fds"_s), &item);
        CoachMarkKeys::instance()->detach(u"tabFgkp4fds"_s, &item);
        QCOMPARE(CoachMarkKeys::instance()->itemFor(u"tabFgkp4fds"_s), nullptr);
    }

    // The card goes 20 below the cut-out when it fits, else 20 above: with bottom 700, 720 + 150 =
    // 870 exceeds 800, so 400 - 20 - 150 = 230; with bottom 630, 650 + 150 = 800 still fits. When
    // it fits neither way, the expected 630 keeps the card inside the window.
    void cardStaysOnScreen_data() {
        QTest::addColumn<qreal>("holeTop");
        QTest::addColumn<qreal>("holeBottom");
        QTest::addColumn<qreal>("expected");
        // Window 800 high, card 150 high, 20 between card and cut-out.
        QTest::newRow("fits below") << 100.0 << 300.0 << 320.0;
        QTest::newRow("just fits below") << 400.0 << 630.0 << 650.0;
        QTest::newRow("above when below is too short") << 400.0 << 700.0 << 230.0;
        QTest::newRow("target as tall as the window") << 60.0 << 790.0 << 630.0;
    }
    void cardStaysOnScreen() {
        QFETCH(qreal, holeTop);
        QFETCH(qreal, holeBottom);
        QFETCH(qreal, expected);
        // cardTop is static and takes the cut-out top and bottom, the card height and the window
        // height.
        QCOMPARE(CoachMarkController::cardTop(holeTop, holeBottom, 150, 800), expected);
    }
};

QTEST_MAIN(TestCoachMarkController)
#include "tst_coach_mark_controller.moc"
