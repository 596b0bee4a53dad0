/*
 * Checks the initial window geometry computed from a preferred size, the available screen area and
 * the frame margins. The result is the client rectangle, and the frame is added around it. The
 * preferred size is shrunk until client and frame fit inside the area, and the framed window is
 * then centred in it. When no area is known, the frame is placed at the origin.
 */
#include "shell/window_geometry.h"

#include <QTest>

class TestWindowGeometry : public QObject {
    Q_OBJECT

private slots:
    void opensWithinTheAvailableArea_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("expected");
        // The preferred size is 1280 × 800; the window system's frame (title bar and borders)
        // comes on top of it.
        const QMargins none;
        // QMargins takes left, top, right and bottom, so the frame adds 16 to the width and 39 to
        // the height.
        const QMargins windows(8, 31, 8, 8);
        QTest::newRow("large screen: preferred size, centred")
            << QRect(0, 0, 1920, 1040) << none << QRect(320, 120, 1280, 800);
        // The framed size is 1296 × 839, and centring it gives x = (1920 − 1296) / 2 + 8 = 320 and
        // y = (1040 − 839) / 2 + 31 = 131, rounding down.
        QTest::newRow("large screen with a frame: the frame centred")
            << QRect(0, 0, 1920, 1040) << windows << QRect(320, 131, 1280, 800);
        QTest::newRow("small laptop: both sides cut")
            << QRect(0, 0, 1024, 728) << none << QRect(0, 0, 1024, 728);
        // The framed height of 839 exceeds 728, so the client height becomes 728 − 39 = 689, while
        // x = (1366 − 1296) / 2 + 8 = 43.
        QTest::newRow("1366 × 768 with a task bar: the title bar on the screen")
            << QRect(0, 0, 1366, 728) << windows << QRect(43, 31, 1280, 689);
        QTest::newRow("150 % on 1920 × 1080: frame and window fill the area")
            << QRect(0, 0, 1280, 688) << windows << QRect(8, 31, 1264, 649);
        QTest::newRow("task bar on top: only the height cut")
            << QRect(0, 40, 1366, 728) << none << QRect(43, 40, 1280, 728);
        // The width is cut to 1280 − 16 = 1264 at x = −1280 + 8, and y = (984 − 839) / 2 + 31 =
        // 103.
        QTest::newRow("second screen to the left")
            << QRect(-1280, 0, 1280, 984) << windows << QRect(-1272, 103, 1264, 800);
        QTest::newRow("no screen known: the frame at the origin")
            << QRect() << windows << QRect(8, 31, 1280, 800);
    }
    void opensWithinTheAvailableArea() {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        const QRect window = initialWindowGeometry(QSize(1280, 800), available, frame);
        // An empty area can contain nothing, so the containment check applies only when a screen
        // is known.
        if (!available.isEmpty())
            QVERIFY(available.contains(window.marginsAdded(frame)));
        QTEST(window, "expected");
    }
};

QTEST_GUILESS_MAIN(TestWindowGeometry)
#include "tst_window_geometry.moc"
