/*
 * Tests the loading page's choice of the next route from the stored first-start flag and refresh
 * token, without any network request or state change.
 */
#include "loading_page_model.h"
#include "page_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestLoadingPageModel : public QObject {
    Q_OBJECT

private slots:
    // Only a start after the first one with a real stored token goes home. A first start, the
    // default token text "refresh" or an empty token each lead to the login route.
    void choosesByTheStoredState_data() {
        QTest::addColumn<bool>("isNotFirstStart");
        QTest::addColumn<QString>("refresh");
        QTest::addColumn<QString>("location");
        const QString home = u"/homePage?isLoaded=false"_s;
        QTest::newRow("first start, token stored") << false << u"tok"_s << u"/login"_s;
        QTest::newRow("first start, default token") << false << u"refresh"_s << u"/login"_s;
        QTest::newRow("started before, default token") << true << u"refresh"_s << u"/login"_s;
        QTest::newRow("started before, empty token") << true << QString() << u"/login"_s;
        QTest::newRow("started before, token stored") << true << u"tok"_s << home;
    }

    void choosesByTheStoredState() {
        QFETCH(bool, isNotFirstStart);
        QFETCH(QString, refresh);
        QFETCH(QString, location);
        PageFixture f;
        f.state.setIsNotFirstStart(isNotFirstStart);
        f.state.setRefresh(refresh);
        // Pushing another route first lets the row count check below show that the chosen route
        // replaced the stack.
        f.router.pushNamed(u"News"_s);
        const Json before = f.storedState();
        LoadingPageModel model;
        model.setContext(f.context());
        model.start();
        // Calling decide twice must still navigate only once, as the single navigation event below
        // shows.
        model.decide();
        model.decide();
        QCOMPARE(f.router.location(), location);
        QCOMPARE(f.router.rowCount(), 1);
        QCOMPARE(f.sink.events, (QStringList{u"screen_view"_s, u"LOADING_LoadingPage_ON_INIT_STATE"_s,
                                             u"LoadingPage_navigate_to"_s}));
        // The choice is made from stored state alone; not one request is sent.
        QVERIFY(f.network.sent.isEmpty());
        QCOMPARE_JSON(f.storedState(), before);
    }
};

QTEST_MAIN(TestLoadingPageModel)
#include "tst_loading_page_model.moc"
