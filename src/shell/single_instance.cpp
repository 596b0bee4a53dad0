#include "single_instance.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

const QByteArray raiseRequest = "raise\n";
constexpr int socketWaitMs = 2000;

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
        const bool sent = socket.waitForConnected(socketWaitMs) &&
                          socket.write(raiseRequest) == raiseRequest.size() &&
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
