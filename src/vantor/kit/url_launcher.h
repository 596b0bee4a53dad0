#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class SnackBarService;

// Opens addresses in the system's own applications (the browser for web pages). The views reach
// the one instance the wiring installed; without one they get the desktop's launcher.
class UrlLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // A launch that fails shows the red "Fehlgeschlagen" notice on the given snack bars: on a
    // system where nothing handles the address a tap would otherwise do nothing visible.
    explicit UrlLauncher(SnackBarService *notices, QObject *parent = nullptr);
    ~UrlLauncher() override;

    static UrlLauncher *create(QQmlEngine *engine, QJSEngine *);

    // Parses the text as an absolute address and opens it outside the application. An address
    // that does not parse opens nothing; the result is false then, as when no application opened
    // it, and a debug line "Could not launch <address>: <why>" says so (without the address's query
    // and fragment, which may carry a token or a message).
    Q_INVOKABLE bool launchExternal(const QString &address);

protected:
    virtual bool open(const QUrl &url);

private:
    bool failed(const QString &line);

    SnackBarService *m_notices;
};
