#include "single_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWindow>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QByteArray raiseRequest = "raise\n";
constexpr int socketWaitMs = 2000;
// The running program answers a connection with its process id, in decimal, on one line. Without
// one in time (a program busy starting, or one from before the answer) the request goes anyway.
constexpr int processIdWaitMs = 1000;
constexpr qint64 processIdLineMax = 24;

// The running program's process id as it sent it; 0 when none came in time or it was garbled.
qint64 readProcessId(QLocalSocket &socket) {
    const QDeadlineTimer deadline(processIdWaitMs);
    while (!socket.canReadLine() && socket.bytesAvailable() < processIdLineMax &&
           socket.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    if (!socket.canReadLine())
        return 0;
    bool ok = false;
    const qint64 processId = socket.readLine(processIdLineMax).trimmed().toLongLong(&ok);
    return ok && processId > 0 ? processId : 0;
}

// Windows gives the foreground only to a program the user works in: this start, which the user
// just made, lets the running one take it, or its window would only flash in the taskbar.
void letTakeTheForeground(qint64 processId) {
#ifdef Q_OS_WIN
    if (processId > 0)
        AllowSetForegroundWindow(DWORD(processId));
#else
    Q_UNUSED(processId)
#endif
}

// Local socket names are short and global to the user; the folder's hash keeps them apart.
QString serverNameFor(const QString &folder) {
    const QByteArray path = QDir(folder).absolutePath().toUtf8();
    return u"tafelo-"_s +
           QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(32));
}

QString lockFileIn(const QString &folder) {
    QDir().mkpath(folder);
    return QDir(folder).filePath(u"tafelo.lock"_s);
}

} // namespace

QString SingleInstance::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

SingleInstance::SingleInstance(const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , m_serverName(serverNameFor(dataFolder))
    , m_lock(lockFileIn(dataFolder)) {
    // Stale only when its process is gone (killed, crashed), never by age.
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->write(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        }
    });
}

bool SingleInstance::claim() {
    if (!m_lock.tryLock(0)) {
        if (m_lock.error() != QLockFile::LockFailedError) {
            // An unwritable folder says nothing about another start; the store reports it.
            qDebug().noquote()
                << u"The data folder cannot be locked; running without the check for another start."_s;
            return true;
        }
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        const bool connected = socket.waitForConnected(socketWaitMs);
        if (connected)
            letTakeTheForeground(readProcessId(socket));
        const bool sent = connected && socket.write(raiseRequest) == raiseRequest.size() &&
                          socket.waitForBytesWritten(socketWaitMs);
        qDebug().noquote()
            << (sent ? u"Tafelo already runs on this data folder; its window was brought to the front."_s
                     : u"Tafelo already runs on this data folder but did not answer."_s);
        return false;
    }
    // A socket left by a run that was killed would keep the name taken.
    QLocalServer::removeServer(m_serverName);
    if (!m_server.listen(m_serverName))
        qDebug().noquote() << u"Later starts cannot reach this one: "_s + m_server.errorString();
    return true;
}

void SingleInstance::raiseOnRequest(QWindow *window) {
    connect(this, &SingleInstance::raiseRequested, window, [window] {
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->requestActivate();
        qDebug().noquote() << u"Another start asked for this window: brought to the front."_s;
    });
}

void SingleInstance::readRequest(QLocalSocket *socket) {
    if (socket->bytesAvailable() < raiseRequest.size())
        return;
    if (socket->read(raiseRequest.size()) == raiseRequest)
        emit raiseRequested();
    socket->disconnectFromServer();
}
