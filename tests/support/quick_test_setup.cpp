#include "quick_test_setup.h"

#include "vantor/theme/application_fonts.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>

using namespace Qt::StringLiterals;

void QuickTestSetup::applicationAvailable() {
    QQuickStyle::setStyle(u"Material"_s);
    loadApplicationFonts();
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
