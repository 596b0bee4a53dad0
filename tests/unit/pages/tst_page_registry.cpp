#include "custom_code/navigation/route_table.h"
#include "pages/pages.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

bool hasRoute(const QString &pageName) {
    for (const VTRoute &route : routeTable())
        if (route.pageName == pageName)
            return true;
    return false;
}

// The type a view builds on: its root object's.
QString rootType(const QString &file) {
    static const QRegularExpression root(u"^([A-Z][\\w.]*)\\s*\\{"_s, QRegularExpression::MultilineOption);
    QFile view(file);
    if (!view.open(QIODevice::ReadOnly))
        return {};
    return root.match(QString::fromUtf8(view.readAll())).captured(1);
}

// The page views of the pages and components modules, found from their files rather than from the
// route table: views built on TafeloPage, directly or through another view, that no view builds
// on in turn (a shared page base such as the weekly menu is no page of its own).
QStringList pageViews() {
    QHash<QString, QString> bases;
    for (const QString &folder : {u":/Tafelo/Pages"_s, u":/Tafelo/Components"_s})
        for (const QFileInfo &file : QDir(folder).entryInfoList({u"*.qml"_s}, QDir::Files))
            bases.insert(file.completeBaseName(), rootType(file.filePath()));
    const auto builtOnPage = [&bases](QString view) {
        while (bases.contains(view))
            view = bases.value(view);
        return view == u"TafeloPage";
    };
    const QList<QString> sharedBases = bases.values();
    QStringList pages;
    for (const QString &view : bases.keys())
        if (builtOnPage(view) && !sharedBases.contains(view))
            pages.append(view);
    return pages;
}

} // namespace

// The router's registry follows the route table, and the route table the page views: every route
// shows its own view, and every page view is reached by a route.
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

    // A misnamed view or page class would show the placeholder page at run time.
    void everyRouteShowsItsView() {
        PageRegistry registry;
        registry.placeholder = QUrl(u"qrc:/placeholder.qml"_s);
        registerPages(registry);
        for (const VTRoute &route : routeTable()) {
            const QString shown = registry.url(route.pageName).toString();
            QVERIFY2(shown == u"qrc:/Tafelo/Pages/"_s + route.pageName + u".qml"_s,
                     qPrintable(u"route %1 shows %2"_s.arg(route.name, shown)));
        }
    }

    void everyPageViewHasARoute() {
        const QStringList pages = pageViews();
        QVERIFY(pages.contains(u"MensaMenu2Widget"_s)); // built on the weekly menu, a page base
        QVERIFY(!pages.contains(u"WeeklyMenuView"_s));
        for (const QString &page : pages)
            QVERIFY2(hasRoute(page), qPrintable(u"no route shows the page view "_s + page));
    }

    void dialogsWithoutARouteAreNotPages() {
        PageRegistry registry;
        registerPages(registry);
        QVERIFY(hasPageView(u"RatingComponentWidget"_s));
        QVERIFY(!registry.pages.contains(u"RatingComponentWidget"_s));
        QVERIFY(!pageViews().contains(u"RatingComponentWidget"_s));
    }
};

QTEST_GUILESS_MAIN(TestPageRegistry)
#include "tst_page_registry.moc"
