#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

class QWindow;

// One running program per data folder: two would overwrite each other's stored state. The first
// start holds a lock file in the folder and listens under a name made from the folder; a later
// start asks it to bring its window to the front and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString &dataFolder, QObject *parent = nullptr);

    // The machine's own data folder of the program: the data folder proper may roam with the
    // profile to another PC, where a lock left there by a crash would never be stale.
    static QString defaultFolder();

    // True when this process may run on the folder; false after the running one was asked to
    // come to the front.
    bool claim();

    // Brings the window to the front whenever a later start asks.
    void raiseOnRequest(QWindow *window);

signals:
    void raiseRequested();

private:
    void readRequest(class QLocalSocket *socket);

    QString m_serverName;
    QLockFile m_lock;
    QLocalServer m_server;
};
