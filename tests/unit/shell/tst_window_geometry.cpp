#include "shell/window_geometry.h"

#include <QTest>

class TestWindowGeometry : public QObject {
    Q_OBJECT

private slots:
    void opensWithinTheAvailableArea_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        // The preferred size is 1280 × 800.
        QTest::newRow("large screen: preferred size, centred")
            << QRect(0, 0, 1920, 1040) << QRect(320, 120, 1280, 800);
        QTest::newRow("small laptop: both sides cut") << QRect(0, 0, 1024, 728) << QRect(0, 0, 1024, 728);
        QTest::newRow("task bar on top: only the height cut")
            << QRect(0, 40, 1366, 728) << QRect(43, 40, 1280, 728);
        QTest::newRow("second screen to the left")
            << QRect(-1280, 0, 1280, 984) << QRect(-1280, 92, 1280, 800);
        QTest::newRow("no screen known") << QRect() << QRect(0, 0, 1280, 800);
    }
    void opensWithinTheAvailableArea() {
        QFETCH(QRect, available);
        QTEST(initialWindowGeometry(QSize(1280, 800), available), "expected");
    }
};

QTEST_GUILESS_MAIN(TestWindowGeometry)
#include "tst_window_geometry.moc"
