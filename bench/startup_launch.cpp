/*
 * Starts a measured program as a child process and follows its merged output. FollowedStart
 * appends each chunk to its log, records when the first-frame line and then the ready line appear,
 * and pumps a local event loop polling a condition until it holds, the child ends or a timeout
 * passes. launch() chains these: start, wait until the page has settled, read resident memory,
 * keep the log, then the destructor ends the child.
 */
#include "startup_launch.h"

#include "proc_figures.h"

#include <QEventLoop>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Default limit for the page to show; waitUntilSettled adds its settle time on top.
constexpr int timeoutMs = 20000;

} // namespace

QProcessEnvironment startEnvironment(const QString &home, bool software) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, software ? u"offscreen"_s : u"xcb"_s);
    // Turns on the program's debug categories, so the first-frame and ready lines get logged.
    env.insert(u"QT_LOGGING_RULES"_s, u"tafelo.*.debug=true"_s);
    // Home and both XDG folders point into the given folder, keeping the user's own data and
    // configuration out of the run.
    env.insert(u"HOME"_s, home);
    env.insert(u"XDG_DATA_HOME"_s, home + u"/data"_s);
    env.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
    if (software)
        env.insert(u"QT_QUICK_BACKEND"_s, u"software"_s);
    else
        env.remove(u"QT_QUICK_BACKEND"_s);
    return env;
}

FollowedStart::FollowedStart(const StartOrder &order)
    : m_readyLine(order.readyLine) {
    m_process.setProcessEnvironment(order.environment);
    // Log lines on either channel reach follow() through readyRead.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&m_process, &QProcess::readyRead, [this] { follow(); });
    // Started before the process, so times count from the start request.
    m_clock.start();
    m_process.start(order.program);
    m_process.waitForStarted();
}

FollowedStart::~FollowedStart() {
    m_process.kill();
    m_process.waitForFinished();
}

void FollowedStart::follow() {
    m_log += m_process.readAll();
    // The zero test keeps only the first match.
    if (m_firstFrameMs == 0 && m_log.contains("tafelo.startup: first frame"))
        m_firstFrameMs = double(m_clock.nsecsElapsed()) / 1e6;
    // The ready line counts only after the first frame; when both lines are the same, both are set
    // in the same call.
    if (m_readyAtMs < 0 && m_firstFrameMs > 0 && m_log.contains(m_readyLine))
        m_readyAtMs = m_clock.elapsed();
}

bool FollowedStart::runUntil(const std::function<bool()> &done, int timeoutMs) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || m_process.state() == QProcess::NotRunning)
            loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    // done() is asked again, so an exit or timeout before it held yields false.
    return done();
}

bool FollowedStart::waitUntilSettled(int settleMs) {
    // Example: ready at 1200 ms with settleMs 500 waits until the clock reaches 1700 ms, for at
    // most 20500 ms; a child that exited in the meantime still fails.
    return runUntil([&] { return m_readyAtMs >= 0 && m_clock.elapsed() >= m_readyAtMs + settleMs; },
                    timeoutMs + settleMs) &&
           m_process.state() == QProcess::Running;
}

void FollowedStart::runFor(int ms) {
    // The condition never holds, so only the time or the child's exit ends the loop.
    runUntil([] { return false; }, ms);
}

Launch launch(const StartOrder &order) {
    FollowedStart start(order);
    Launch result;
    // On failure the result keeps its zeros; the log is copied either way.
    if (start.waitUntilSettled())
        result = {.firstFrameMs = start.firstFrameMs(), .residentMiB = residentMiB(start.pid())};
    result.log = start.log();
    return result;
}
