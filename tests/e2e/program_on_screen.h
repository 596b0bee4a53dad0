#pragma once

#include "demo_account.h"
#include "dev_backend.h"

#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>

#include <memory>

// Where the tab bar's tabs and the settings tab's log-out button stand in a window of 1280 by 800.
namespace wideWindow {
inline const QPoint absencesTab(640, 760);
inline const QPoint settingsTab(1143, 760);
inline const QPoint logOutButton(640, 693);
} // namespace wideWindow

// The program's development build on the virtual X display the test runs on (input cannot reach
// an offscreen window from outside), driven by xdotool, against a local backend of the test's own
// on a free port. The backend keeps its state in a file between starts as the run script's does,
// and the program its data in a home folder of the test's own, so a later start finds both.
// A step that fails warns with the step, whether the program still runs or how it ended, and all
// it has written, so a failure on a busy machine names its cause.
class ProgramOnScreen {
public:
    // The program's home folder (its data and config folders are inside).
    QString homeFolder() const { return m_home.path(); }
    QString dataFolder() const { return m_home.filePath(QStringLiteral("data/Tafelo/Tafelo")); }

    // A new backend from the kept state on a free port; false (with a warning) when it cannot listen.
    bool startBackend();
    DevBackend &backend() { return *m_backend; }
    // The paths and statuses the backend answered since its start.
    const QList<QPair<QString, int>> &answers() const { return m_answers; }
    bool answered(const QString &path, int status, int timeout = 15000);

    // Starts the program with a window of the given size and waits until its start-up has shown
    // the first page; false when it does not start, no window shows or the start-up does not end.
    bool start(QSize windowSize = QSize(1280, 800));
    // Starts the program with the school and e-mail of an earlier sign-in preset and signs in with
    // the password typed; false when a step does not go through.
    bool startAndSignIn(const QString &school, const QString &email, const QString &password);
    // Ends the program at once, as closing it in the middle of its work would.
    void stop();

    // Whether the program's log, since the last forgetLog(), shows text within the time.
    bool shows(const QByteArray &text, int timeout = 15000);
    // From now on shows() looks only at what the program logs next (a page shown again).
    void forgetLog();
    const QByteArray &log() const { return m_output; }

    // Keys ("Tab", "shift+Tab", "Return") pressed one after another into the program's window.
    bool press(const QStringList &keys);
    bool type(const QString &text);
    // A left click at a point of the window's content.
    bool click(QPoint at);
    // Clicks at the point again and again until the log shows text: for a control that shows only
    // once a load is in, where a click before that, and one after it took effect, does nothing.
    bool clickUntilShown(QPoint at, const QByteArray &text, int timeout = 15000);
    // The whole screen as a PNG in the build folder's screenshots.
    bool screenshot(const QString &name);

private:
    bool logShows(const QByteArray &text);
    // Waits until the program's window shows and keeps its id.
    bool findWindow(int timeout);
    bool xdotool(const QStringList &arguments);
    // Warns as above and returns false.
    bool failed(const QString &step);

    QTemporaryDir m_home;
    QProcess m_program;
    bool m_launched = false;
    QByteArray m_output;
    qsizetype m_forgotten = 0;
    QString m_window;
    std::unique_ptr<DevBackend> m_backend;
    QList<QPair<QString, int>> m_answers;
};
