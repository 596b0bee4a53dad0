#include "home_fixture.h"
#include "vantor/theme/application_fonts.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

// What the tour's cases reach from outside the views: the first-start flag and where the router went.
class TourDriver : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool notFirstStart READ notFirstStart WRITE setNotFirstStart NOTIFY changed)
    Q_PROPERTY(QStringList locations MEMBER m_locations NOTIFY changed)

public:
    explicit TourDriver(HomeViewFixture &fixture)
        : m_fixture(fixture) {
        VTRouter *router = fixture.services().router();
        connect(router, &VTRouter::stackChanged, this, [this, router] {
            m_locations.append(router->location());
            emit changed();
        });
    }

    bool notFirstStart() const { return m_fixture.state().isNotFirstStart(); }
    void setNotFirstStart(bool value) {
        m_fixture.state().setIsNotFirstStart(value);
        emit changed();
    }
    // A new home page without a load of its own, so that its tour starts at once.
    Q_INVOKABLE void openHome() {
        m_locations.clear();
        m_fixture.services().router()->goNamed(u"HomePage"_s, {{u"isLoaded"_s, u"true"_s}});
    }

signals:
    void changed();

private:
    HomeViewFixture &m_fixture;
    QStringList m_locations;
};

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        QQuickStyle::setStyle(u"Material"_s);
        loadApplicationFonts();
        m_fixture = std::make_unique<HomeViewFixture>();
        m_driver = std::make_unique<TourDriver>(*m_fixture);
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->addImportPath(u"qrc:/"_s);
        engine->rootContext()->setContextProperty(u"driver"_s, m_driver.get());
    }
    void cleanupTestCase() {
        m_driver.reset();
        m_fixture.reset();
    }

private:
    std::unique_ptr<HomeViewFixture> m_fixture;
    std::unique_ptr<TourDriver> m_driver;
};

QUICK_TEST_MAIN_WITH_SETUP(home, Setup)
#include "tst_home.moc"
