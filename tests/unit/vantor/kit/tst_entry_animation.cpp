/*
 * Tests entry animations: AnimationInfo builds its effects lazily from a factory, and
 * PageLoadAnimation turns them, with the elapsed time and item size, into an opacity and a
 * transform. The effect helper sets timing and values by property name; tiltMatrix is checked on
 * its own.
 */
#include "vantor/kit/animation_info.h"

#include <QTest>

#include <cmath>

namespace {

template <typename E> E *effect(QObject *parent, int delay, int duration, auto begin, auto end) {
    auto *made = new E(parent);
    made->setProperty("delay", delay);
    made->setProperty("duration", duration);
    made->setProperty("begin", QVariant::fromValue(begin));
    made->setProperty("end", QVariant::fromValue(end));
    return made;
}

} // namespace

class TestEntryAnimation : public QObject {
    Q_OBJECT

private slots:
    // The factory runs on the first effects() call, not in the constructor, and later calls return
    // the same list.
    void effectsAreBuiltOnceAndShared() {
        int builds = 0;
        AnimationInfo info(
            [&builds](QObject *parent) -> QList<AnimationEffect *> {
                ++builds;
                return {effect<FadeEffect>(parent, 0, 600, 0.0, 1.0)};
            },
            false, false);
        QCOMPARE(builds, 0);
        const auto first = info.effects();
        const auto second = info.effects();
        QCOMPARE(builds, 1);
        QCOMPARE(first, second);
    }

    // A card that fades in while it slides up 30 and an element hidden for a while.
    void beginValuesHoldBeforeTheDelayAndEndValuesAfter() {
        AnimationInfo info(
            [](QObject *parent) -> QList<AnimationEffect *> {
                auto *visibility = new VisibilityEffect(parent);
                visibility->setProperty("duration", 100);
                return {visibility, effect<FadeEffect>(parent, 100, 400, 0.0, 1.0),
                        effect<MoveEffect>(parent, 100, 400, QPointF(0, 30), QPointF(0, 0))};
            },
            false, false);
        PageLoadAnimation frames;
        frames.setInfo(&info);
        frames.setProperty("itemSize", QSizeF(200, 100));
        // Total length is the latest end: 100 delay plus 400.
        QCOMPARE(frames.duration(), 500);

        QCOMPARE(frames.opacity(), 0.0);
        QCOMPARE(frames.transform().map(QPointF(0, 0)), QPointF(0, 30));

        // 300 ms is 200 into the 400 ms effects after their 100 ms delay, so half way: opacity 0.5
        // and the 30 shift halves to 15.
        frames.setProperty("elapsed", 300); // half way, linear
        QCOMPARE(frames.opacity(), 0.5);
        QCOMPARE(frames.transform().map(QPointF(0, 0)), QPointF(0, 15));

        frames.setProperty("elapsed", 500);
        QCOMPARE(frames.opacity(), 1.0);
        QCOMPARE(frames.transform().map(QPointF(10, 10)), QPointF(10, 10));
    }

    void scaleGrowsFromTheCentre() {
        AnimationInfo info(
            [](QObject *parent) -> QList<AnimationEffect *> {
                return {effect<ScaleEffect>(parent, 0, 300, QPointF(0.5, 0.5), QPointF(1, 1))};
            },
            false, false);
        PageLoadAnimation frames;
        frames.setInfo(&info);
        frames.setProperty("itemSize", QSizeF(200, 100));
        // Scale 0.5 about the centre (100,50) of the 200x100 item: the centre stays, and (0,0)
        // moves to 100 - 0.5*100 = 50 and 50 - 0.5*50 = 25.
        QCOMPARE(frames.transform().map(QPointF(100, 50)), QPointF(100, 50));
        QCOMPARE(frames.transform().map(QPointF(0, 0)), QPointF(50, 25));
    }

    // A dialog card that starts flipped and three times its size and shrinks through nothing.
    void scaleThroughNothingShowsNothingThere_data() {
        QTest::addColumn<bool>("drawsSmallScales");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<double>("opacity");
        // Scale runs from -3 to 1 with InOutQuad over 300 ms: 150 ms gives -1, 194 ms about 0.001,
        // 205 ms about 0.2, 250 ms about 0.78. With drawsSmallScales only the near-zero scale
        // hides; without it the flipped and small scales hide too.
        QTest::newRow("flipped, three times") << true << 0 << 1.0;
        QTest::newRow("flipped, half way") << true << 150 << 1.0;
        QTest::newRow("near nothing") << true << 194 << 0.0;
        QTest::newRow("settled") << true << 300 << 1.0;
        QTest::newRow("a fifth") << true << 205 << 1.0;
        QTest::newRow("no small scales: flipped") << false << 0 << 0.0;
        QTest::newRow("no small scales: near nothing") << false << 194 << 0.0;
        QTest::newRow("no small scales: a fifth") << false << 205 << 0.0;
        QTest::newRow("no small scales: three quarters") << false << 250 << 1.0;
    }
    void scaleThroughNothingShowsNothingThere() {
        QFETCH(bool, drawsSmallScales);
        QFETCH(int, elapsed);
        QFETCH(double, opacity);
        AnimationInfo info(
            [](QObject *parent) -> QList<AnimationEffect *> {
                auto *scale = effect<ScaleEffect>(parent, 0, 300, QPointF(-3, -3), QPointF(1, 1));
                scale->setProperty("curve", int(QEasingCurve::InOutQuad));
                return {scale};
            },
            false, false);
        PageLoadAnimation frames;
        frames.setInfo(&info);
        frames.setProperty("drawsSmallScales", drawsSmallScales);
        frames.setProperty("elapsed", elapsed);
        QCOMPARE(frames.opacity(), opacity);
    }

    void tiltIsAPerspectiveRotation() {
        // Without tilt only the perspective entry at (3,2), 0.001, differs from the identity.
        const QMatrix4x4 flat = tiltMatrix({0, 0});
        QMatrix4x4 expected;
        expected(3, 2) = 0.001F;
        QCOMPARE(flat, expected);

        // A tilt of -0.349 rotates about the x axis: its cos and sin land in the y and z rows,
        // while x keeps 1.
        const QMatrix4x4 leaning = tiltMatrix({-0.349, 0});
        QCOMPARE(leaning(1, 1), float(std::cos(-0.349)));
        QCOMPARE(leaning(2, 1), float(std::sin(-0.349)));
        QCOMPARE(leaning(0, 0), 1.0F);
        // The horizontal centre line stays where it is.
        QCOMPARE(leaning.map(QPointF(40, 0)), QPointF(40, 0));
        QVERIFY(leaning.map(QPointF(0, 50)).y() < 50);
    }
};

QTEST_GUILESS_MAIN(TestEntryAnimation)
#include "tst_entry_animation.moc"
