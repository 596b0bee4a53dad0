#include "startup_launch.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The page's first layouts and images come in after it reports itself on screen.
constexpr int settleMs = 500;
constexpr int timeoutMs = 20000;

double residentMiB(qint64 pid) {
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

} // namespace

QProcessEnvironment startEnvironment(const QString &home, bool software) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, software ? u"offscreen"_s : u"xcb"_s);
    env.insert(u"QT_LOGGING_RULES"_s, u"tafelo.*.debug=true"_s);
    env.insert(u"HOME"_s, home);
    env.insert(u"XDG_DATA_HOME"_s, home + u"/data"_s);
    env.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
    if (software)
        env.insert(u"QT_QUICK_BACKEND"_s, u"software"_s);
    else
        env.remove(u"QT_QUICK_BACKEND"_s);
    return env;
}

Launch launch(const StartOrder &order) {
    QProcess process;
    process.setProcessEnvironment(order.environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    Launch result;
    QEventLoop loop;
    QTimer settle;
    settle.setSingleShot(true);
    QObject::connect(&settle, &QTimer::timeout, &loop, [&] {
        result.residentMiB = residentMiB(process.processId());
        loop.quit();
    });
    QElapsedTimer clock;
    bool ready = false;
    // The log is read as it comes, for the first frame's time.
    const auto follow = [&] {
        result.log += process.readAll();
        if (result.firstFrameMs == 0 && result.log.contains("tafelo.startup: first frame"))
            result.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
        if (!ready && result.firstFrameMs > 0 && result.log.contains(order.readyLine)) {
            ready = true;
            settle.start(settleMs);
        }
    };
    QObject::connect(&process, &QProcess::readyRead, &loop, follow);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);

    clock.start();
    process.start(order.program);
    if (process.waitForStarted())
        loop.exec();
    process.kill();
    process.waitForFinished();
    result.log += process.readAll();
    return result;
}
