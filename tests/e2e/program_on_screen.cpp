#include "program_on_screen.h"
#include "vantor/storage/preferences_store.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

bool ProgramOnScreen::startBackend() {
    m_backend.reset();
    m_answers.clear();
    m_backend = std::make_unique<DevBackend>();
    if (const std::optional<QString> error =
            m_backend->keepStateIn(m_home.filePath(u"backend-state.json"_s))) {
        qWarning().noquote() << *error;
        return false;
    }
    if (m_backend->listenOnLoopback(0) == 0) {
        qWarning("The test's own local backend cannot listen on a free loopback port");
        return false;
    }
    QObject::connect(m_backend.get(), &DevBackend::answered, m_backend.get(),
                     [this](const QString &path, int status) {
                         m_answers.append({path, status});
                     });
    return true;
}

bool ProgramOnScreen::answered(const QString &path, int status, int timeout) {
    return QTest::qWaitFor([&] { return m_answers.contains(QPair<QString, int>(path, status)); }, timeout);
}

bool ProgramOnScreen::startAndSignIn(const QString &school, const QString &email, const QString &password) {
    {
        PreferencesStore prefs(dataFolder());
        QDir().mkpath(dataFolder());
        prefs.load();
        if (!prefs.setValue(QStringLiteral("vt_previousSchool"), school) ||
            !prefs.setValue(QStringLiteral("vt_previousUser"), email))
            return failed(u"preset the earlier sign-in in "_s + dataFolder());
    }
    // The e-mail field has the focus; the password field and the sign-in button follow.
    return start() && shows("page on screen \"LoginWidget\"") && shows("school list in: 3 schools") &&
           press({QStringLiteral("Tab")}) && type(password) &&
           press({QStringLiteral("Tab"), QStringLiteral("space")});
}

bool ProgramOnScreen::start(QSize windowSize) {
    m_launched = false;
    m_output.clear();
    m_forgotten = 0;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    env.insert(u"QT_LOGGING_RULES"_s,
               u"tafelo.router.debug=true\ntafelo.router.values.debug=true\ntafelo.entry.*.debug=true\n"
               "tafelo.notice.debug=true\n"
               "tafelo.tour.debug=true\ntafelo.kit.dropdown.debug=true"_s);
    env.insert(u"HOME"_s, m_home.path());
    env.insert(u"XDG_DATA_HOME"_s, m_home.filePath(u"data"_s));
    env.insert(u"XDG_CONFIG_HOME"_s, m_home.filePath(u"config"_s));
    env.insert(u"TAFELO_DEV_BACKEND"_s, m_backend->baseUrl());
    m_program.setProcessEnvironment(env);
    m_program.setProcessChannelMode(QProcess::MergedChannels);
    // On a loaded machine the program's first connection to a display that answers xdotool is
    // now and then refused ("could not connect to display"). The cause lies outside the program,
    // so such a start is tried again, and said so.
    for (int attempt = 1;; ++attempt) {
        // Qt's own option for the first window's size, so the page opens in its layout for that
        // width.
        m_program.start(QStringLiteral(TAFELO_DEV_BINARY),
                        {u"-geometry"_s, u"%1x%2+0+0"_s.arg(windowSize.width()).arg(windowSize.height())});
        if (!m_program.waitForStarted())
            return failed(u"start "_s + m_program.program() + u": "_s + m_program.errorString());
        m_launched = true;
        // The start-up (its credential-store reads included) may be slow on a busy machine.
        if (findWindow(60000))
            break;
        const bool refused = m_program.state() == QProcess::NotRunning &&
                             (m_output += m_program.readAll()).contains("could not connect to display");
        if (!refused || attempt == 3)
            return false;
        qWarning("The display refused the program's connection; starting it again");
        m_output.clear();
    }
    // The start ends with the first page of the route shown.
    return xdotool({u"windowfocus"_s, u"--sync"_s, m_window}) && shows("tafelo.router: showing \"", 60000);
}

bool ProgramOnScreen::findWindow(int timeout) {
    // xdotool's walk over the display's windows ends with an X error (BadWindow) when a window
    // goes while it looks, as the small windows Qt opens and closes to probe OpenGL do right
    // after the program's window shows: look again until the window is found.
    QString complaint;
    const bool found = QTest::qWaitFor(
        [&] {
            if (m_program.state() == QProcess::NotRunning)
                return true;
            QProcess search;
            search.start(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^Tafelo$"_s});
            if (!search.waitForFinished(10000))
                return false;
            complaint = QString::fromLocal8Bit(search.readAllStandardError());
            m_window = QString::fromLatin1(search.readAllStandardOutput()).split(u'\n').value(0).trimmed();
            return search.exitCode() == 0 && !m_window.isEmpty();
        },
        timeout);
    if (!found || m_program.state() == QProcess::NotRunning)
        return failed(u"find the window (xdotool search: "_s + complaint + u")"_s);
    return true;
}

void ProgramOnScreen::stop() {
    if (m_program.state() == QProcess::NotRunning)
        return;
    m_program.kill();
    m_program.waitForFinished();
}

bool ProgramOnScreen::logShows(const QByteArray &text) {
    return (m_output += m_program.readAll()).indexOf(text, m_forgotten) >= 0;
}

bool ProgramOnScreen::shows(const QByteArray &text, int timeout) {
    // A program that has ended writes nothing more.
    const bool settled =
        QTest::qWaitFor([&] { return logShows(text) || m_program.state() == QProcess::NotRunning; }, timeout);
    return (settled && logShows(text)) || failed(u"see in the log: "_s + QString::fromUtf8(text));
}

void ProgramOnScreen::forgetLog() {
    m_output += m_program.readAll();
    m_forgotten = m_output.size();
}

bool ProgramOnScreen::press(const QStringList &keys) {
    return xdotool(QStringList{u"key"_s, u"--delay"_s, u"50"_s} + keys);
}

bool ProgramOnScreen::type(const QString &text) {
    return xdotool({u"type"_s, u"--delay"_s, u"20"_s, text});
}

bool ProgramOnScreen::click(QPoint at) {
    return xdotool({u"mousemove"_s, u"--window"_s, m_window, u"--sync"_s, QString::number(at.x()),
                    QString::number(at.y()), u"click"_s, u"1"_s});
}

bool ProgramOnScreen::clickUntilShown(QPoint at, const QByteArray &text, int timeout) {
    return QTest::qWaitFor([&] { return click(at) && QTest::qWaitFor([&] { return logShows(text); }, 500); },
                           timeout) ||
           failed(u"see in the log after clicks: "_s + QString::fromUtf8(text));
}

bool ProgramOnScreen::screenshot(const QString &name) {
    const QString folder = QStringLiteral(TAFELO_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    return QProcess::execute(u"import"_s, {u"-window"_s, u"root"_s, folder + u'/' + name + u".png"_s}) == 0;
}

bool ProgramOnScreen::xdotool(const QStringList &arguments) {
    QProcess tool;
    tool.start(u"xdotool"_s, arguments);
    if (tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0)
        return true;
    // Only the command: a typed text may be a password.
    return failed(u"xdotool "_s + arguments.value(0) + u": "_s +
                  QString::fromLocal8Bit(tool.readAllStandardError()));
}

bool ProgramOnScreen::failed(const QString &step) {
    m_output += m_program.readAll();
    QString state = u"the program still runs"_s;
    if (!m_launched)
        state = u"the program was not started"_s;
    else if (m_program.state() == QProcess::NotRunning)
        state = m_program.exitStatus() == QProcess::CrashExit
                    ? u"the program crashed"_s
                    : u"the program ended with exit status %1"_s.arg(m_program.exitCode());
    qWarning().noquote() << u"Step failed: %1\n%2; its output:\n"_s.arg(step.trimmed(), state) << m_output;
    return false;
}
