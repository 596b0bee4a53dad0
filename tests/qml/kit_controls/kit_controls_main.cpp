/*
 * Runs the kit control Quick tests with two fixtures set as context properties: a launcher that
 * records the addresses it is asked to open, and a timer controller on a clock that moves only by
 * hand. Both live in the setup object, so they stay valid for the whole run.
 */
#include "url_launcher.h"
#include "vantor_timer_controller.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Records the addresses the views ask to open instead of starting a browser.
class RecordingLauncher : public UrlLauncher {
    Q_OBJECT
    Q_PROPERTY(QStringList opened MEMBER m_opened NOTIFY openedChanged)

public:
    RecordingLauncher()
        : UrlLauncher(nullptr) {}

signals:
    void openedChanged();

protected:
    bool open(const QUrl &url) override {
        // The fully encoded form is stored, so tests compare exact strings, and returning true
        // reports the open as done.
        m_opened.append(url.toString(QUrl::FullyEncoded));
        emit openedChanged();
        return true;
    }

private:
    QStringList m_opened;
};

// A timer controller on a clock the tests move by hand.
class TimerFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(VantorTimerController *controller READ controller CONSTANT)

public:
    TimerFixture()
        : m_controller(new VantorStopwatch([this] { return m_now; }, 1h), this) {}

    VantorTimerController *controller() { return &m_controller; }
    Q_INVOKABLE void advance(int milliseconds) {
        m_now += std::chrono::milliseconds(milliseconds);
        // Polling makes the stopwatch notice the new time; for example, advance(1500) moves the
        // clock from 10000 ms to 11500 ms before the poll.
        m_controller.stopwatch()->poll();
    }

private:
    // m_now is declared above m_controller, so the clock is set before the stopwatch can first
    // read it.
    std::chrono::milliseconds m_now{10'000};
    VantorTimerController m_controller;
};

class Setup : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->addImportPath(u"qrc:/"_s);
        engine->rootContext()->setContextProperty(u"launcher"_s, &m_launcher);
        engine->rootContext()->setContextProperty(u"timerFixture"_s, &m_timer);
    }

private:
    RecordingLauncher m_launcher;
    TimerFixture m_timer;
};

QUICK_TEST_MAIN_WITH_SETUP(kit_controls, Setup)
#include "kit_controls_main.moc"
