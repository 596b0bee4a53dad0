/*
 * Checks how resolveLocation turns a location string, an extra parameter map and a signed-in flag
 * into a ResolvedRoute. The ResolvedRoute carries the page name, the page's JSON arguments,
 * whether the page sits in the shell and on which tab, and whether the path matched a route.
 * resolve_data lists the cases as table rows and resolve runs each row through the same
 * comparison. The last two slots check that locationFor and resolveLocation round-trip encoded
 * parameters, and that every shell tab has its own page. The rows also pin the fallbacks: an
 * unknown path goes to LoginWidget when signed out and to HomePageWidget with default arguments
 * when signed in, with matched false in both cases.
 */
#include "custom_code/navigation/route_resolution.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestRouteResolution : public QObject {
    Q_OBJECT

private slots:
    // The eight columns are fetched by name and type in resolve, and each row's values must follow
    // the order of these addColumn calls.
    void resolve_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("transitionOnly");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QByteArray>("arguments");
        QTest::addColumn<bool>("inShell");
        QTest::addColumn<QString>("shellTab");
        QTest::addColumn<bool>("matched");

        // The root path counts as matched even though it only redirects to the login page with
        // empty arguments.
        QTest::newRow("start signed out")
            << u"/"_s << false << false << u"LoginWidget"_s << QByteArray("{}") << false << QString() << true;
        QTest::newRow("start signed in")
            << u"/"_s << false << true << u"HomePageWidget"_s
            << QByteArray(R"({"isLoaded":false,"rows":11,"forwardPassed":null,"backwardPassed":null})")
            << true << u"HomePage"_s << true;
        // An unknown path still yields a page, the login page here, but reports matched false.
        QTest::newRow("unknown path signed out") << u"/nowhere"_s << false << false << u"LoginWidget"_s
                                                 << QByteArray("{}") << false << QString() << false;
        // The query on an unknown path is ignored, and the home page comes with its default
        // arguments, rows 11 and the rest false or null.
        QTest::newRow("unknown path signed in")
            << u"/nowhere?x=1"_s << false << true << u"HomePageWidget"_s
            << QByteArray(R"({"isLoaded":false,"rows":11,"forwardPassed":null,"backwardPassed":null})")
            << true << u"HomePage"_s << false;
        QTest::newRow("home tab, no parameters")
            << u"/homePage"_s << false << true << u"HomePageWidget"_s
            << QByteArray(R"({"isLoaded":false,"rows":11,"forwardPassed":null,"backwardPassed":null})")
            << true << u"HomePage"_s << true;
        // A rows value that is not a number keeps the default 11, and the route still counts as
        // matched.
        QTest::newRow("home rows not a number")
            << u"/homePage?rows=abc"_s << false << true << u"HomePageWidget"_s
            << QByteArray(R"({"isLoaded":false,"rows":11,"forwardPassed":null,"backwardPassed":null})")
            << true << u"HomePage"_s << true;
        QTest::newRow("home with parameters")
            << u"/homePage?isLoaded=true&rows=7&forwardPassed=2&backwardPassed=0"_s << false << true
            << u"HomePageWidget"_s
            << QByteArray(R"({"isLoaded":true,"rows":7,"forwardPassed":2,"backwardPassed":0})") << true
            << u"HomePage"_s << true;
        // Only the lower-case text "true" reads as true, so "TRUE" gives false rather than a
        // missing value.
        QTest::newRow("flag text in capitals reads false")
            << u"/fullfetchPage?isParentalLogin=TRUE"_s << false << true << u"FullfetchPageWidget"_s
            << QByteArray(R"({"isParentalLogin":false})") << false << QString() << true;
        QTest::newRow("parent first full load")
            << u"/fullfetchPage?isParentalLogin=true"_s << false << true << u"FullfetchPageWidget"_s
            << QByteArray(R"({"isParentalLogin":true})") << false << QString() << true;
        // With no query and only the transition record in the extra map, the absences page is
        // placed in the shell on the "Absences" tab.
        QTest::newRow("absences with only the transition record")
            << u"/absences"_s << true << true << u"AbsencesWidget"_s << QByteArray("{}") << true
            << u"Absences"_s << true;
        // Any query parameter, even an unknown one that never reaches the arguments, makes the
        // page show outside the shell.
        QTest::newRow("absences with a parameter shows the page alone")
            << u"/absences?x=1"_s << false << true << u"AbsencesWidget"_s << QByteArray("{}") << false
            << QString() << true;
        // The course value is percent-encoded JSON, which is decoded and parsed into a nested
        // object, so &, =, #, + and ü inside it survive. periodId becomes the number 81, and the
        // absent isSemester is written as null.
        QTest::newRow("exams inside the shell, JSON with reserved characters")
            << u"/exams2?course=%7B%22courseName%22%3A%22A%26B%3DC%23%2B%C3%BC%22%2C%22w%22%3A4.0%7D&periodId=81"_s
            << false << true << u"Exams2Widget"_s
            << QByteArray(
                   "{\"course\":{\"courseName\":\"A&B=C#+ü\",\"w\":4.0},\"periodId\":81,\"isSemester\":null}")
            << true << QString() << true;
        // This route resolves while signed out, and %20 in the query is decoded to a blank.
        QTest::newRow("school text") << u"/mensaMenu2OnlyMensa?school=Kanti%20Baden"_s << false << false
                                     << u"MensaMenu2OnlyMensaWidget"_s
                                     << QByteArray(R"({"school":"Kanti Baden"})") << false << QString()
                                     << true;
    }

    void resolve() {
        QFETCH(QString, location);
        QFETCH(bool, transitionOnly);
        QFETCH(bool, loggedIn);
        QFETCH(QString, pageName);
        QFETCH(QByteArray, arguments);
        QFETCH(bool, inShell);
        QFETCH(QString, shellTab);
        QFETCH(bool, matched);

        // Rows without transitionOnly pass an empty map; the others pass only a fade transition
        // record under transitionInfoKey().
        ParamMap extra;
        if (transitionOnly)
            extra.emplace(transitionInfoKey(), TransitionInfo{true, PageTransitionType::Fade, {}, {}});
        const ResolvedRoute resolved = resolveLocation(location, extra, loggedIn);
        QCOMPARE(resolved.page.pageName, pageName);
        // The arguments are compared as serialized JSON text, so key order and number forms such
        // as 4.0 versus 4 both count.
        QCOMPARE(QByteArray::fromStdString(writeJson(resolved.page.arguments)), arguments);
        QCOMPARE(resolved.inShell, inShell);
        QCOMPARE(resolved.shellTab, shellTab);
        QCOMPARE(resolved.matched, matched);
    }

    void locationRoundTripsParameters() {
        // The title holds &, =, #, + and an umlaut, each of which would break a query if
        // locationFor did not encode it.
        const QString json = u"{\"title\":\"Prüfung & Test = 1 # + 2\",\"value\":4.0}"_s;
        // locationFor yields an empty result for an unknown route name, as checked at the end of
        // this slot.
        const auto location = locationFor(u"EditExam"_s, {{u"grade"_s, json}, {u"isSemester"_s, u"true"_s}});
        QVERIFY(location);
        const ResolvedRoute resolved = resolveLocation(*location, {}, true);
        QCOMPARE(resolved.page.pageName, u"EditExamWidget"_s);
        // grade comes back as a parsed JSON value whose serialization matches the input text
        // exactly, 4.0 included.
        QCOMPARE(QString::fromStdString(writeJson(resolved.page.arguments["grade"])), json);
        // The text "true" arrives as the JSON boolean true, not as a string.
        QVERIFY(resolved.page.arguments["isSemester"] == Json(true));
        QVERIFY(!locationFor(u"NoSuchRoute"_s, {}));
    }

    void everyTabRouteHasAnOwnPage() {
        // Each name from shellTabNames must map to a page with a non-empty name.
        for (const QString &tab : shellTabNames())
            QVERIFY(!tabOwnPage(tab).pageName.isEmpty());
        // The route count is pinned at 31, so adding or removing a route makes this test fail
        // until the number is updated.
        QCOMPARE(routeTable().size(), 31);
    }
};

QTEST_GUILESS_MAIN(TestRouteResolution)
#include "tst_route_resolution.moc"
