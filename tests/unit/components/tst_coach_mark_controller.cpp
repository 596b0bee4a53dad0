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
    QHash<QString, QQuickItem *> items;

    CoachMarkController *tour() {
        auto *controller = new CoachMarkController(createWalkthroughTargets(), this);
        controller->setItemLookup([this](const QString &key) { return items.value(key); });
        return controller;
    }

private slots:
    void init() {
        qDeleteAll(items);
        items.clear();
        for (const char *key : {lessonListKey, dayTabKey, weekSwitchKey}) {
            auto *item = new QQuickItem(window.contentItem());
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

    void missingTargetFinishesAtOnce() {
        items.value(u"tabFgkp4fds"_s)->setVisible(false);
        CoachMarkController *controller = tour();
        QSignalSpy finished(controller, &CoachMarkController::finished);
        controller->show();
        controller->next();
        QCOMPARE(finished.size(), 1);
        QVERIFY(!controller->isActive());
    }

    void skipEndsTheTourAsSkipped() {
        CoachMarkController *controller = tour();
        QSignalSpy finished(controller, &CoachMarkController::finished);
        QSignalSpy skipped(controller, &CoachMarkController::skipped);
        // The owner's handler runs while the overlay is still up.
        bool activeInHandler = false;
        connect(controller, &CoachMarkController::skipped, this,
                [&] { activeInHandler = controller->isActive(); });
        controller->show();
        controller->skip();
        QCOMPARE(skipped.size(), 1);
        QCOMPARE(finished.size(), 0);
        QVERIFY(activeInHandler);
        QVERIFY(!controller->isActive());
    }

    void dismissEndsWithoutTellingTheOwner() {
        CoachMarkController *controller = tour();
        QSignalSpy finished(controller, &CoachMarkController::finished);
        QSignalSpy skipped(controller, &CoachMarkController::skipped);
        controller->show();
        controller->dismiss();
        QVERIFY(!controller->isActive());
        QCOMPARE(finished.size() + skipped.size(), 0);
    }

    void keysFindTheAttachedElement() {
        QQuickItem item;
        CoachMarkKeys::instance()->attach(u"tabFgkp4fds"_s, &item);
        QCOMPARE(CoachMarkKeys::instance()->itemFor(u"tabFgkp4fds"_s), &item);
        CoachMarkKeys::instance()->detach(u"tabFgkp4fds"_s, &item);
        QCOMPARE(CoachMarkKeys::instance()->itemFor(u"tabFgkp4fds"_s), nullptr);
    }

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
        QCOMPARE(CoachMarkController::cardTop(holeTop, holeBottom, 150, 800), expected);
    }
};

QTEST_MAIN(TestCoachMarkController)
#include "tst_coach_mark_controller.moc"
