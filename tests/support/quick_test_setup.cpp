/*
 * Answers the Qt Quick Test set-up hooks. The look and the driver are made once the application
 * exists. The engine then gets the resource import path and the subclass hook, and only after that
 * the "driver" context property.
 */
#include "quick_test_setup.h"

#include "navigation_window.h"

#include <QQmlContext>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

void QuickTestSetup::applicationAvailable() {
    setUpLook();
    m_driver = start();
}

void QuickTestSetup::qmlEngineAvailable(QQmlEngine *engine) {
    engine->addImportPath(u"qrc:/"_s);
    engineAvailable(engine);
    engine->rootContext()->setContextProperty(u"driver"_s, m_driver);
}

void QuickTestSetup::cleanupTestCase() {
    stop();
}

void QuickTestSetup::engineAvailable(QQmlEngine *) {}

void QuickTestSetup::stop() {}
