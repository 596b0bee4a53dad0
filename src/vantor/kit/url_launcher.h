#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Opens addresses in the system's own applications (the browser for web pages). The views reach
// the one instance the wiring installed; without one they get the desktop's launcher.
class UrlLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit UrlLauncher(QObject *parent);
    ~UrlLauncher() override;

    static UrlLauncher *create(QQmlEngine *engine, QJSEngine *);

    // Parses the text as an absolute address and opens it outside the application. An address
    // that does not parse opens nothing; the result is false then, as when no application opened
    // it, and a debug line "Could not launch <address>: <why>" says so (without the address's query
    // and fragment, which may carry a token or a message).
    Q_INVOKABLE bool launchExternal(const QString &address);

protected:
    virtual bool open(const QUrl &url);
};
