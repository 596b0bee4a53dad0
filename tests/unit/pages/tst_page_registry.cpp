#include "pages/pages.h"
#include "vantor/nav/route_table.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The router's registry follows the route table: a routed page with a view shows it, every other
// routed page shows the placeholder.
class TestPageRegistry : public QObject {
    Q_OBJECT

private slots:
    void routedPagesShowTheirView_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<bool>("hasView");
        QTest::newRow("start page") << u"LoginWidget"_s << true;
        QTest::newRow("tab") << u"HomePageWidget"_s << true;
        QTest::newRow("meal page") << u"MealDetailsWidget"_s << true;
        QTest::newRow("semester editor") << u"EditSemesterWidget"_s << true;
        QTest::newRow("page without a view") << u"NoSuchWidget"_s << false;
    }
    void routedPagesShowTheirView() {
        QFETCH(QString, pageName);
        QFETCH(bool, hasView);
        PageRegistry registry;
        registry.placeholder = QUrl(u"qrc:/placeholder.qml"_s);
        registerPages(registry);
        QCOMPARE(registry.url(pageName), hasView ? pageView(pageName) : registry.placeholder);
    }

    void dialogsWithoutARouteAreNotPages() {
        PageRegistry registry;
        registerPages(registry);
        QVERIFY(hasPageView(u"RatingComponentWidget"_s));
        QVERIFY(!registry.pages.contains(u"RatingComponentWidget"_s));
        for (const QString &pageName : registry.pages.keys())
            QVERIFY2(findRouteByPage(pageName), qPrintable(pageName));
    }

private:
    static bool findRouteByPage(const QString &pageName) {
        for (const VTRoute &route : routeTable())
            if (route.pageName == pageName)
                return true;
        return false;
    }
};

QTEST_GUILESS_MAIN(TestPageRegistry)
#include "tst_page_registry.moc"
