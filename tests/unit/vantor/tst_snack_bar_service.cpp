// The queue of notices: one on screen at a time, each for the time it was shown with.
#include "vantor/snack_bar_service.h"

#include <QTest>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Notes the time each countdown is started with; the time passes when the test says so.
class RecordingTimer : public NoticeTimer {
public:
    void start(std::chrono::milliseconds duration, std::function<void()> timeUp) override {
        started.append(int(duration.count()));
        m_timeUp = std::move(timeUp);
    }
    void stop() override { m_timeUp = nullptr; }
    void runOut() { std::exchange(m_timeUp, nullptr)(); }
    bool counting() const { return bool(m_timeUp); }

    QList<int> started;

private:
    std::function<void()> m_timeUp;
};

} // namespace

class TestSnackBarService : public QObject {
    Q_OBJECT

private slots:
    void eachNoticeStaysForItsOwnTime() {
        RecordingTimer timer;
        SnackBarService notices(timer);
        notices.show({.text = u"Neu Laden..."_s, .durationMs = 2000});
        notices.show({.text = u"Semester aktualisiert!"_s, .durationMs = 1400});
        QCOMPARE(notices.text(), u"Neu Laden..."_s);
        QCOMPARE(timer.started, QList<int>{2000});

        timer.runOut();
        QCOMPARE(notices.text(), u"Semester aktualisiert!"_s);
        QCOMPARE(notices.durationMs(), 1400);
        QCOMPARE(timer.started, (QList<int>{2000, 1400}));

        timer.runOut();
        QVERIFY(!notices.isShowing());
        QVERIFY(!timer.counting());
    }

    void dismissEndsTheCountdown() {
        RecordingTimer timer;
        SnackBarService notices(timer);
        notices.show({.text = u"Fehlgeschlagen"_s});
        QCOMPARE(timer.started, QList<int>{4000});
        notices.dismiss();
        QVERIFY(!notices.isShowing());
        QVERIFY(!timer.counting());
    }
};

QTEST_GUILESS_MAIN(TestSnackBarService)
#include "tst_snack_bar_service.moc"
