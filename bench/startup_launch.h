#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <functional>

// What one start of a program showed: the time from process start to its first frame, and the
// resident memory once its page showed and settled; 0 where it never came that far.
struct Launch {
    double firstFrameMs = 0;
    double residentMiB = 0;
    QByteArray log{}; // the program's output, for a launch that did not come to its page
};

struct StartOrder {
    QString program;
    QProcessEnvironment environment;
    // Logged once the page to measure is on screen with what it loads.
    QByteArray readyLine;
};

// The environment of a start with the program's start-up log on. Software: Qt Quick's software
// renderer, offscreen. Otherwise its default renderer, on the X display of the run: offscreen
// windows have no OpenGL and would fall back to the software renderer.
QProcessEnvironment startEnvironment(const QString &home, bool software);

// A started program whose log is followed as it comes, for the time of its first frame and the
// moment its page shows. Ends the program when it goes.
class FollowedStart {
public:
    explicit FollowedStart(const StartOrder &order);
    ~FollowedStart();
    FollowedStart(const FollowedStart &) = delete;
    FollowedStart &operator=(const FollowedStart &) = delete;

    // Runs the event loop until the page has shown and then settled for settleMs (its first
    // layouts and images come in after it reports itself on screen); false when the program ended
    // or the page did not show within 20 s.
    bool waitUntilSettled(int settleMs = 500);
    // Runs the event loop (the log still followed) for the time.
    void runFor(int ms);

    qint64 pid() const { return m_process.processId(); }
    double firstFrameMs() const { return m_firstFrameMs; }
    const QByteArray &log() const { return m_log; }

private:
    void follow();
    bool runUntil(const std::function<bool()> &done, int timeoutMs);

    QProcess m_process;
    QByteArray m_readyLine;
    QElapsedTimer m_clock;
    QByteArray m_log;
    double m_firstFrameMs = 0;
    qint64 m_readyAtMs = -1;
};

// Starts the program, measures it once its page settled (at most 20 s), then ends it.
Launch launch(const StartOrder &order);
