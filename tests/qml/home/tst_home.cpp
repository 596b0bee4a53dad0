#include "home_fixture.h"
#include "vantor/theme/application_fonts.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        QQuickStyle::setStyle(u"Material"_s);
        loadApplicationFonts();
        m_fixture = std::make_unique<HomeViewFixture>();
    }
    void qmlEngineAvailable(QQmlEngine *engine) { engine->addImportPath(u"qrc:/"_s); }
    void cleanupTestCase() { m_fixture.reset(); }

private:
    std::unique_ptr<HomeViewFixture> m_fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(home, Setup)
#include "tst_home.moc"
