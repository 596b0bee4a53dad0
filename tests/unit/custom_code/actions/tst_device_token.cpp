/*
 * Checks that on a desktop run requesting permission logs one line saying it was not granted, and
 * getFCMToken resolves to no token. QCoro::waitFor runs each coroutine to its end.
 */
#include "custom_code/actions/device_token.h"

#include "debug_capture.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestDeviceToken : public QObject {
    Q_OBJECT

private slots:
    void desktopHasNoPushToken() {
        DebugCapture debug;
        QCoro::waitFor(requestPermission());
        QCOMPARE(QCoro::waitFor(getFCMToken()), std::nullopt);
        QCOMPARE(debug.messages(), QStringList{u"User declined or has not accepted permission"_s});
    }
};

QTEST_GUILESS_MAIN(TestDeviceToken)
#include "tst_device_token.moc"
