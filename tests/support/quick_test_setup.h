#pragma once

#include <QObject>

class QQmlEngine;

// The set-up of a Qt Quick test: the Material style, the application fonts and the resource
// import path, and the test's driver, which its views reach as "driver". A test derives from
// this and makes its services and driver in start(), once the application exists.
class QuickTestSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);
    void cleanupTestCase();

protected:
    // Makes what the views need; the driver stays valid until stop().
    virtual QObject *start() = 0;
    // Before the driver is handed to the engine.
    virtual void engineAvailable(QQmlEngine *engine);
    virtual void stop();

private:
    QObject *m_driver = nullptr;
};
