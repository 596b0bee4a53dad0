/*
 * Drives the course edit page's model through a PageFixture to check four things: how the route's
 * subject record fills the form, how each field filters typed text, what a save sends and where it
 * leads, and when nothing is sent at all. Each test builds a fresh fixture, opens an
 * EditCoursePage on a JSON route and acts on page.model. It then reads back what the fixture
 * recorded: analytics events, network traffic, router location, notices and snack bar. Save tests
 * either sign a demo student into the fixture's local backend or use the scripted server to
 * capture the raw request body.
 */
#include "demo_student.h"
#include "edit_course_model.h"
#include "page_fixture.h"
#include "started_page.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using EditCoursePage = StartedPage<EditCourseModel>;

// Empty text gives a default Json, so an empty column stands for an absent subject; any other text
// goes to Json::parse as it stands.
Json parsed(const QString &text) {
    return text.isEmpty() ? Json() : Json::parse(text.toStdString());
}

// The first course of the local backend's current semester as the exam list hands it over.
Json firstBackendCourse(PageFixture &f) {
    // Reads the first course of the first semester in the server's state; .at throws if there is
    // none, which is why the caller signs in the demo student first.
    const Json &stored = f.server.state().semesters.at(0).at("courses").at(0);
    // Five keys are copied: id, name, short name and counting flag at the top level, and the
    // stored flat weight moved under info.weight, which is where the page reads a weight from.
    return Json{{"courseId", stored.at("courseId")},
                {"courseName", stored.at("courseName")},
                {"courseShort", stored.at("courseShort")},
                {"courseCounts", stored.at("courseCounts")},
                {"info", {{"weight", stored.at("weight")}}}};
}

// Returns a reference into the live server state, so reading it after a save shows whether the
// backend applied the edit.
const Json &storedFirstCourse(PageFixture &f) {
    return f.server.state().semesters.at(0).at("courses").at(0);
}

} // namespace

// QtTest runs each private slot as a test; a slot named X_data supplies the rows for slot X, whose
// QFETCH calls read the columns by name.
class TestEditCourse : public QObject {
    Q_OBJECT

private slots:
    // subject is JSON text for the route's subject, empty meaning no subject key at all; texts
    // holds name, short name and weight as the model shows them, with null where a field got no
    // start value.
    void startValues_data() {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<bool>("hasCourse");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("counts");
        // The numeric weight 2 is shown as the text 2.
        QTest::newRow("whole course")
            << "{\"courseId\":7,\"courseName\":\"Mathematik\",\"courseShort\":\"MA\",\"courseCounts\":true,"
               "\"info\":{\"weight\":2}}"
            << true << QStringList{u"Mathematik"_s, u"MA"_s, u"2"_s} << true;
        // A weight of 1.0 keeps its decimal text 1.0 rather than becoming 1, and courseCounts
        // false is taken over.
        QTest::newRow("decimal weight, not counting")
            << "{\"courseName\":\"Sport\",\"courseShort\":\"SP\",\"courseCounts\":false,\"info\":{\"weight\":"
               "1.0}}"
            << true << QStringList{u"Sport"_s, u"SP"_s, u"1.0"_s} << false;
        // Start texts are not filtered or cut.
        QTest::newRow("texts as stored") << "{\"courseName\":\"\",\"courseShort\":\"Mathe\",\"courseCounts\":"
                                            "true,\"info\":{\"weight\":\"1,5\"}}"
                                         << true << QStringList{u""_s, u"Mathe"_s, u"1,5"_s} << true;
        // With only courseCounts given the subject still counts as a course, while every text
        // shows null.
        QTest::newRow("missing values start as null")
            << "{\"courseCounts\":true}" << true << QStringList{u"null"_s, u"null"_s, u"null"_s} << true;
        // A tapped notification names the page without its course.
        QTest::newRow("no course") << "" << false << QStringList{u"null"_s, u"null"_s, u"null"_s} << false;
        // A subject that is a JSON array is no course: hasCourse is false and every field shows
        // null.
        QTest::newRow("course of another kind")
            << "[1]" << false << QStringList{u"null"_s, u"null"_s, u"null"_s} << false;
        // A courseCounts given as the string true is no boolean, so hasCourse is false; the name
        // Chemie is still filled, and counts stays false.
        QTest::newRow("counting not a flag")
            << "{\"courseName\":\"Chemie\",\"courseCounts\":\"true\"}" << false
            << QStringList{u"Chemie"_s, u"null"_s, u"null"_s} << false;
    }
    // Opening the page, whatever the subject, logs only a screen_view event and sends no request.
    void startValues() {
        QFETCH(QString, subject);
        QFETCH(bool, hasCourse);
        QFETCH(QStringList, texts);
        QFETCH(bool, counts);
        PageFixture f;
        // An empty subject gives a route with only periodId 31, so the page gets no subject key
        // rather than a null one.
        const Json route = subject.isEmpty() ? Json{{"periodId", 31}} : Json{{"subject", parsed(subject)}};
        EditCoursePage page(f, route);
        QCOMPARE(page.model.hasCourse(), hasCourse);
        QCOMPARE((QStringList{page.model.name(), page.model.shortName(), page.model.weight()}), texts);
        QCOMPARE(page.model.counts(), counts);
        QCOMPARE(f.sink.events, QStringList{u"screen_view"_s});
        QCOMPARE(f.network.sent.size(), 0);
    }

    // Each row types into a field one edit after another; the field's text after each.
    void fieldFilters_data() {
        // field names a Qt property of the model; typed and shown pair up by index, one edit per
        // entry.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        // The text 2. is kept as a partial number, so 2.5 can follow.
        QTest::newRow("weight: a point, then 5")
            << "weight" << QStringList{u"2."_s, u"2.5"_s} << QStringList{u"2."_s, u"2.5"_s};
        // Weight accepts digits with at most one point; text breaking that rule replaces the field
        // with the empty text instead of keeping the previous value, so 2.5. becomes empty, not
        // 2.5.
        QTest::newRow("weight: a second point empties it")
            << "weight" << QStringList{u"2.5"_s, u"2.5."_s} << QStringList{u"2.5"_s, u""_s};
        QTest::newRow("weight: a letter empties it")
            << "weight" << QStringList{u"2.5"_s, u"2.5a"_s} << QStringList{u"2.5"_s, u""_s};
        // A decimal comma and a minus sign break the same rule, so 2,5 and -2 both leave the field
        // empty.
        QTest::newRow("weight: comma and sign empty it")
            << "weight" << QStringList{u"2,5"_s, u"-2"_s} << QStringList{u""_s, u""_s};
        // A lone point and the empty text are both accepted as they are.
        QTest::newRow("weight: a lone point and the empty text")
            << "weight" << QStringList{u"."_s, u""_s, u".5"_s} << QStringList{u"."_s, u""_s, u".5"_s};
        // The short name holds at most four characters: Mathe is refused and Math stays, unlike
        // weight, which empties; a shorter text such as Mat is taken.
        QTest::newRow("short name: the fifth character is refused")
            << "shortName" << QStringList{u"Math"_s, u"Mathe"_s, u"Mat"_s}
            << QStringList{u"Math"_s, u"Math"_s, u"Mat"_s};
        // The name takes quotes, ampersands and digits unchanged.
        QTest::newRow("name: any text") << "name" << QStringList{u"Deutsch \"DaZ\" & Literatur 2"_s}
                                        << QStringList{u"Deutsch \"DaZ\" & Literatur 2"_s};
    }
    void fieldFilters() {
        QFETCH(QString, field);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        PageFixture f;
        EditCoursePage page(
            f, Json{{"subject", {{"courseName", "M"}, {"courseCounts", true}, {"info", {{"weight", 2}}}}}});
        // Every row starts from the weight 2, so each filter is seen acting on a known value.
        QCOMPARE(page.model.weight(), u"2"_s);
        QStringList seen;
        for (const QString &text : typed) {
            // setProperty works through the meta-object system by name, so the field column must
            // match a declared property of the model; an undeclared name would only create a
            // dynamic property.
            page.model.setProperty(field.toLatin1(), text);
            seen.append(page.model.property(field.toLatin1()).toString());
        }
        QCOMPARE(seen, shown);
    }

    // fault is empty for a normal answer, an HTTP status to force, or drop to cut the connection;
    // notice is the single snack bar text expected, empty for none.
    void saveOutcomes_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QStringList>("events");
        // Every save logs the tap and the backend call first; the rows differ only in the events
        // that follow.
        const QStringList tapped{u"EDIT_COURSE_PAGE_SPEICHERN_BTN_ON_TAP"_s, u"Button_backend_call"_s};
        QTest::newRow("accepted: the grades tab")
            << "" << u"/grades"_s << "" << (tapped + QStringList{u"Button_navigate_to"_s});
        // Both failures end on a snack bar instead of navigating, so the router stays at /.
        const QStringList refused = tapped + QStringList{u"Button_show_snack_bar"_s};
        QTest::newRow("server error") << "500" << u"/"_s << "Es ist ein Fehler aufgetreten" << refused;
        QTest::newRow("no connection") << "drop" << u"/"_s << "Es ist ein Fehler aufgetreten" << refused;
    }
    void saveOutcomes() {
        QFETCH(QString, fault);
        QFETCH(QString, location);
        QFETCH(QString, notice);
        QFETCH(QStringList, events);
        PageFixture f;
        // Signing in the demo student fills the server state this test reads and gives the save
        // its Bearer token.
        QVERIFY(signInDemoStudent(f.context().backend, f.state));
        // The name before the save is kept, so a failed save can be shown to leave the stored
        // course unchanged.
        const QString storedName =
            QString::fromStdString(storedFirstCourse(f).at("courseName").get<std::string>());
        EditCoursePage page(f, Json{{"subject", firstBackendCourse(f)}, {"periodId", 31}});
        // drop cuts the connection on the edit endpoint; any other non-empty text is read as the
        // HTTP status to answer with, for example 500.
        if (fault == u"drop"_s)
            f.fault(u"/api/course/edit"_s, Fault{.drop = true});
        else if (!fault.isEmpty())
            f.fault(u"/api/course/edit"_s, Fault{.status = fault.toInt()});
        page.model.setName(u"Mathe \"vertieft\""_s);
        page.model.setShortName(u"MAv"_s);
        page.model.setWeight(u"1.5"_s);
        page.model.setCounts(false);
        // Events and traffic from sign-in and opening are cleared, so the checks below see the
        // save alone.
        f.sink.events.clear();
        f.network.sent.clear();

        // waitFor runs the event loop until the coroutine from saveAction finishes.
        QCoro::waitFor(page.model.saveAction());

        // Exactly one authorised POST is sent, whatever the answer.
        QCOMPARE(f.network.sentTexts(), QStringList{u"POST /api/course/edit Bearer"_s});
        QCOMPARE(f.router.location(), location);
        QCOMPARE(f.sink.events, events);
        QCOMPARE(f.notices, notice.isEmpty() ? QStringList() : QStringList{notice});
        // A failure's snack bar has the background asserted here, white text and a duration of
        // 2000 ms.
        if (!notice.isEmpty()) {
            QCOMPARE(f.snackBars.backgroundColor(), QColor::fromRgba(0xFFE65454));
            QCOMPARE(f.snackBars.textColor(), QColor(Qt::white));
            QCOMPARE(f.snackBars.durationMs(), 2000);
        }
        // The form keeps what was typed, whatever the answer.
        QCOMPARE((QStringList{page.model.name(), page.model.shortName(), page.model.weight()}),
                 (QStringList{u"Mathe \"vertieft\""_s, u"MAv"_s, u"1.5"_s}));
        QCOMPARE(page.model.counts(), false);
        // The stored name shows the backend's outcome: only the accepted row, which lands on
        // /grades, has changed it.
        const Json &stored = storedFirstCourse(f);
        QCOMPARE_JSON(stored.at("courseName"),
                      location == u"/grades"_s ? "Mathe \"vertieft\"" : storedName.toStdString());
    }

    // The body as it leaves: texts untrimmed and unchecked, the id and period as numbers or null.
    void sentBody_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("whole course")
            << "{\"subject\":{\"courseId\":7,\"courseName\":\"M\",\"courseCounts\":true},\"periodId\":31}"
            << QByteArray(
                   "{\"courseName\":\"Bio \\\"Labor\\\" \",\"courseId\":7,\"periodId\":31,\"weight\":\"\","
                   "\"courseCounts\":false,\"courseShort\":\"B\"}");
        // A courseId given as the digit string 30767 goes out as the number 30767; a route without
        // periodId sends periodId null.
        QTest::newRow("id as a text of digits, no period")
            << "{\"subject\":{\"courseId\":\"30767\",\"courseName\":\"M\",\"courseCounts\":true}}"
            << QByteArray("{\"courseName\":\"Bio \\\"Labor\\\" \",\"courseId\":30767,\"periodId\":null,"
                          "\"weight\":\"\",\"courseCounts\":false,\"courseShort\":\"B\"}");
        // The non-numeric courseId Bio and the periodId x both go out as null rather than stopping
        // the save.
        QTest::newRow("no id, id not a number")
            << "{\"subject\":{\"courseId\":\"Bio\",\"courseName\":\"M\",\"courseCounts\":true},\"periodId\":"
               "\"x\"}"
            << QByteArray("{\"courseName\":\"Bio \\\"Labor\\\" \",\"courseId\":null,\"periodId\":null,"
                          "\"weight\":\"\",\"courseCounts\":false,\"courseShort\":\"B\"}");
    }
    void sentBody() {
        QFETCH(QString, route);
        QFETCH(QByteArray, body);
        // ScriptedServer mode records each raw request, so the body is compared byte for byte.
        PageFixture f(PageFixture::ScriptedServer);
        // The token set here is what the Authorization header must carry as Bearer token-1.
        f.state.setAccess(u"token-1"_s);
        EditCoursePage page(f, parsed(route));
        page.model.setName(u"Bio \"Labor\" "_s);
        page.model.setShortName(u"B"_s);
        page.model.setWeight(u""_s);
        page.model.setCounts(false);
        QCoro::waitFor(page.model.saveAction());
        QCOMPARE(f.scripted.requests().size(), 1);
        QCOMPARE(f.scripted.requests().at(0).body, body);
        QCOMPARE(f.network.sent.at(0).authorization, QByteArray("Bearer token-1"));
    }

    // Parents only read; a page without its course has nothing to send.
    void writesNothing_data() {
        // writeDenied is what accessDenied must report: true in parental mode, false for a page
        // that only lacks its course, though neither row sends anything.
        QTest::addColumn<bool>("parental");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("writeDenied");
        QTest::newRow("parental mode")
            << true << "{\"subject\":{\"courseId\":7,\"courseCounts\":true},\"periodId\":31}" << true;
        QTest::newRow("opened without its course") << false << "{\"periodId\":31}" << false;
    }
    void writesNothing() {
        QFETCH(bool, parental);
        QFETCH(QString, route);
        QFETCH(bool, writeDenied);
        PageFixture f(PageFixture::ScriptedServer);
        f.state.setIsParentalMode(parental);
        EditCoursePage page(f, parsed(route));
        QCOMPARE(page.model.accessDenied(), writeDenied);
        // In both rows saveAction returns without a request, a notice or navigation.
        QCoro::waitFor(page.model.saveAction());
        QCOMPARE(f.scripted.requests().size(), 0);
        QVERIFY(f.notices.isEmpty());
        QCOMPARE(f.router.location(), u"/"_s);
    }

    // The way back from a page opened on its own leads to the grades tab.
    void backWithoutAPageBelow() {
        PageFixture f;
        // The page is reached by name with only a periodId, so there is no earlier page below it,
        // and back goes to /grades.
        f.router.goNamed(u"EditCourse"_s, {{u"periodId"_s, u"31"_s}});
        EditCoursePage page(f, Json{{"periodId", 31}});
        page.model.back();
        QCOMPARE(f.router.location(), u"/grades"_s);
    }
};

// QTEST_MAIN supplies main for this class; the moc include adds the meta-object code for the
// Q_OBJECT class defined in this source file.
QTEST_MAIN(TestEditCourse)
#include "tst_edit_course.moc"
