#include "kit_test_driver.h"
#include "vantor/theme/application_fonts.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        QQuickStyle::setStyle(u"Material"_s);
        loadApplicationFonts();
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->addImportPath(u"qrc:/"_s);
        engine->rootContext()->setContextProperty(u"driver"_s, &m_driver);
    }

private:
    KitTestDriver m_driver;
};

QUICK_TEST_MAIN_WITH_SETUP(kit, Setup)
#include "tst_kit.moc"
