#include "app_state_fields.h"
#include "home_view_setup.h"
#include "pages/pages.h"
#include "vantor/random_integer.h"

#include <QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

// What the tour's and the rating dialog's cases reach from outside the views: the stored state,
// where the router went, the opened addresses and the logged events.
class TourDriver : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool notFirstStart READ notFirstStart WRITE setNotFirstStart NOTIFY changed)
    Q_PROPERTY(bool reviewed READ reviewed WRITE setReviewed NOTIFY changed)
    Q_PROPERTY(int initialDay READ initialDay WRITE setInitialDay)
    Q_PROPERTY(QStringList locations MEMBER m_locations NOTIFY changed)
    Q_PROPERTY(int entries READ entries NOTIFY changed)
    Q_PROPERTY(QString storedState READ storedState)
    Q_PROPERTY(QStringList opened READ opened)
    Q_PROPERTY(QStringList events READ events)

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
    bool reviewed() const { return m_fixture.state().isReviewed(); }
    void setReviewed(bool value) {
        m_fixture.state().setIsReviewed(value);
        emit changed();
    }
    // The day tab a new home page opens on.
    int initialDay() { return m_fixture.state().timetableInitialTabIndex(); }
    void setInitialDay(int day) { m_fixture.state().setTimetableInitialTabIndex(day); }
    int entries() const { return m_fixture.services().router()->rowCount(); }
    QString storedState() const { return QString::fromStdString(appStateFields(m_fixture.state()).dump()); }
    QStringList opened() const { return m_fixture.launcher().opened(); }
    QStringList events() const { return m_fixture.events().events; }

    // A new home page without a load of its own, so that its tour starts at once.
    Q_INVOKABLE void openHome() {
        m_locations.clear();
        m_fixture.services().router()->goNamed(u"HomePage"_s, {{u"isLoaded"_s, u"true"_s}});
    }
    // The next opening draws the one in seven that offers the rating.
    Q_INVOKABLE void drawRatingNext() {
        for (quint32 seed = 1;; ++seed) {
            QRandomGenerator probe(seed);
            if (randomInteger(probe) == 2) {
                m_fixture.random().seed(seed);
                return;
            }
        }
    }
    // A stored week without table rows, as the store tells the views.
    Q_INVOKABLE void storeEmptyWeek() {
        VTAppState &state = m_fixture.state();
        state.update([&state] { state.setTimetableLandscape(Json::array()); });
    }
    // As the settings page shows it: a tap outside closes it.
    Q_INVOKABLE void showRating() {
        m_fixture.services().router()->showDialog(pageView(u"RatingComponentWidget"_s), {}, true);
    }

signals:
    void changed();

private:
    HomeViewFixture &m_fixture;
    QStringList m_locations;
};

QUICK_TEST_MAIN_WITH_SETUP(home, HomeViewSetup<TourDriver>)
#include "tst_home.moc"
