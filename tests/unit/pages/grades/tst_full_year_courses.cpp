// The compatibility dialog of a full-year pairing and its course pair rows, driven through their
// models: the records the rows report, the check request and its outcomes, the opener's result.
#include "backend/api_requests/api_calls.h"
#include "demo_student.h"
#include "full_year_course_edit_model.h"
#include "full_year_courses_dialog.h"
#include "full_year_courses_edit_model.h"
#include "page_fixture.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Text that parseJson rejects becomes a default Json through value_or instead of an error.
Json parsed(const QString &text) {
    return parseJson(text.toUtf8()).value_or(Json());
}

// Records are compared as writeJson's bytes, so key order and number forms such as 1.0 against 1
// matter.
QByteArray jsonBytes(const Json &value) {
    return QByteArray::fromStdString(writeJson(value));
}

// The dialog's model as its view makes it: handed its pairs, started, its first frame shown.
struct ShownDialog {
    // The model is declared before the tester, so it exists when the tester is built on its rows
    // model.
    FullYearCoursesEditModel model;
    // The tester watches the rows model for the whole test and fails it through QtTest on any
    // inconsistent model change.
    QAbstractItemModelTester tester{model.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest};
    // The calls follow a view's order: context, entry id, pairs text and semester names before
    // start, which builds the rows; then firstFrameShown, which makes each row report its first
    // record.
    ShownDialog(PageFixture &f, const QString &mismatches, int entryId = 0, int typingPauseMs = 0) {
        model.setContext(f.context());
        model.setEntryId(entryId);
        model.setMismatchesText(mismatches);
        model.setSemesterNames(u"HS 2026"_s, u"FS 2026"_s);
        model.start();
        // A pause of 0 leaves every row at its own default pause; a positive one is set after
        // start, once the rows exist.
        if (typingPauseMs > 0)
            for (FullYearCourseEditModel *row : rows())
                row->setTypingPause(typingPauseMs);
        model.firstFrameShown();
    }
    // Copies the rows model's QPointers into plain pointers; a row destroyed in the meantime would
    // appear as null.
    QList<FullYearCourseEditModel *> rows() {
        QList<FullYearCourseEditModel *> shown;
        for (const QPointer<FullYearCourseEditModel> &row : model.rows()->rows())
            shown.append(row.data());
        return shown;
    }
};

// A row alone, noting every record it reports.
struct ReportingRow {
    // Every record the row passed to its callback, oldest first.
    QList<Json> reports;
    std::unique_ptr<FullYearCourseEditModel> model;
    // The first two elements of the pair text are the two courses; a missing element, or a text
    // that is not a list, gives a default Json for that course.
    ReportingRow(PageFixture &f, const QString &pair,
                 int typingPauseMs = FullYearCourseEditModel::typingPauseMs) {
        const Json courses = parsed(pair);
        // The callback captures this; the row model is owned here through the unique_ptr, so it
        // cannot report after reports is gone.
        model = std::make_unique<FullYearCourseEditModel>(
            courses.is_array() && !courses.empty() ? courses.at(0) : Json(),
            courses.is_array() && courses.size() > 1 ? courses.at(1) : Json(),
            [this](const Json &record) { reports.append(record); });
        model->setContext(f.context());
        // Defaults to the row's own pause constant; rowTyping shortens it to 50 ms.
        model->setTypingPause(typingPauseMs);
    }
    // Empty bytes while nothing has been reported, otherwise the newest record.
    QByteArray lastReport() const {
        return reports.isEmpty() ? QByteArray() : jsonBytes(reports.constLast());
    }
};

// Two courses of the same name with weights 0.5 and 1.0; only the first counts.
const char *mathPair = R"([{"courseId":101,"name":"Mathematik","weight":0.5,"courseCounts":true},
    {"courseId":201,"name":"Mathematik","weight":1.0,"courseCounts":false}])";

// Joins the pair texts, unchecked, into one JSON list text, so two pairs give [pairA,pairB].
QString pairs(std::initializer_list<const char *> list) {
    QStringList texts;
    for (const char *pair : list)
        texts.append(QString::fromUtf8(pair));
    return u"["_s + texts.join(u',') + u"]"_s;
}

// The record the Mathematik pair reports with that weight (JSON text) and counting.
QByteArray mathRecord(const char *weight, bool counts = true) {
    // Builds the expected text by hand so the weight's JSON form is fixed: mathRecord("1.25")
    // gives combinedWeight 1.25, with course1 the string 101 and course2 the number 201.
    return QByteArray(R"({"course1":"101","course2":201,"combinedWeight":)") + weight +
           R"(,"combinedCourseCounts":)" + (counts ? "true" : "false") + "}";
}

// The router's last row is the entry opened most recently, here the dialog.
int topEntryId(const VTRouter &router) {
    return router.data(router.index(router.rowCount() - 1), VTRouter::EntryIdRole).toInt();
}

// A check is a semester edit with type compatibility, the semester names ShownDialog sets and the
// year name test; each expected body is this prefix, the courseWeights list and a closing brace.
const QByteArray checkPrefix = "{\"isFullYear\":true,\"semester1\":\"HS 2026\",\"semester2\":\"FS 2026\","
                               "\"fullYearName\":\"test\",\"type\":\"compatibility\",\"courseWeights\":";

} // namespace

class TestFullYearCourses : public QObject {
    Q_OBJECT

private slots:
    // What a check sends, by the pairs received and what was typed into the first row (Enter).
    void checkBody_data() {
        QTest::addColumn<QString>("mismatches");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("courseWeights");
        // A dash marks rows where nothing is typed, since the empty text is itself a tested input.
        const QString untouched = u"-"_s;
        // A missing first courseId goes out as the empty string, while the second id of digits 12
        // goes out as the number 12; the second weight 2 becomes combinedWeight 2.0.
        QTest::newRow("first course without id, second id as a text of digits")
            << uR"([[{"name":"Sport","weight":1.0,"courseCounts":true},{"courseId":"12","weight":2}]])"_s
            << untouched
            << QByteArray(
                   R"([{"course1":"","course2":12,"combinedWeight":2.0,"combinedCourseCounts":true}])");
        // A first id given as text stays text, while a second id that is not digits becomes 0.
        QTest::newRow("second id not a number, first id a text")
            << uR"([[{"courseId":"30767","weight":1,"courseCounts":false},{"courseId":"IN-2","weight":1}]])"_s
            << untouched
            << QByteArray(
                   R"([{"course1":"30767","course2":0,"combinedWeight":1.0,"combinedCourseCounts":false}])");
        // The weight typed into the field replaces the second course's weight in the record.
        QTest::newRow("own weight 1.25") << pairs({mathPair}) << u"1.25"_s << "[" + mathRecord("1.25") + "]";
        // An emptied field sends 0.0.
        QTest::newRow("empty own weight") << pairs({mathPair}) << u""_s << "[" + mathRecord("0.0") + "]";
        QTest::newRow("second course without weight: the field's null reads as 0.0")
            << uR"([[{"courseId":5,"weight":1,"courseCounts":true},{"courseId":6}]])"_s << untouched
            << QByteArray(
                   R"([{"course1":"5","course2":6,"combinedWeight":0.0,"combinedCourseCounts":true}])");
        // Records follow the order of the pairs, each taking its second course's weight and its
        // first course's counting.
        QTest::newRow("three pairs in pair order")
            << uR"([[{"courseId":1,"weight":1,"courseCounts":true},{"courseId":11,"weight":2}],
                   [{"courseId":2,"weight":1,"courseCounts":false},{"courseId":12,"weight":1}],
                   [{"courseId":3,"weight":0.5,"courseCounts":true},{"courseId":13,"weight":1.5}]])"_s
            << untouched
            << QByteArray(
                   R"([{"course1":"1","course2":11,"combinedWeight":2.0,"combinedCourseCounts":true},)"
                   R"({"course1":"2","course2":12,"combinedWeight":1.0,"combinedCourseCounts":false},)"
                   R"({"course1":"3","course2":13,"combinedWeight":1.5,"combinedCourseCounts":true}])");
        // A null, empty or non-list mismatches value builds no rows, and the check sends an empty
        // list.
        QTest::newRow("no mismatches") << u"null"_s << untouched << QByteArray("[]");
        QTest::newRow("empty mismatches") << u"[]"_s << untouched << QByteArray("[]");
        QTest::newRow("mismatches not a list") << uR"({"courseId":1})"_s << untouched << QByteArray("[]");
        // The row shows what it can and reports the record's defaults; a counting that is not a
        // flag starts off.
        QTest::newRow("pair without course objects")
            << u"[[]]"_s << untouched
            << QByteArray(R"([{"course1":"","course2":0,)"
                          R"("combinedWeight":0.0,"combinedCourseCounts":false}])");
        QTest::newRow("pair that is not a list")
            << u"[7]"_s << untouched
            << QByteArray(R"([{"course1":"","course2":0,)"
                          R"("combinedWeight":0.0,"combinedCourseCounts":false}])");
        // With the counting off, the combined weight still follows the second course's weight of
        // 1.
        QTest::newRow("counting not a flag")
            << uR"([[{"courseId":4,"weight":1,"courseCounts":"true"},{"courseId":14,"weight":1}]])"_s
            << untouched
            << QByteArray(
                   R"([{"course1":"4","course2":14,"combinedWeight":1.0,"combinedCourseCounts":false}])");
    }
    void checkBody() {
        QFETCH(QString, mismatches);
        QFETCH(QString, typed);
        QFETCH(QByteArray, courseWeights);
        PageFixture f(PageFixture::ScriptedServer);
        f.state.setAccess(u"token-1"_s);
        // A 409 answer keeps the dialog open; only the outgoing request is compared here.
        f.scripted.setAnswer({.status = 409, .body = "{\"mismatches\":[]}"});
        ShownDialog dialog(f, mismatches);
        if (typed != u"-"_s) {
            // editWeight followed by submitWeight is Enter after typing, which reports at once
            // instead of after the pause.
            dialog.rows().at(0)->editWeight(typed);
            dialog.rows().at(0)->submitWeight();
        }
        QCoro::waitFor(dialog.model.checkAction());
        QCOMPARE(f.scripted.requests().size(), 1);
        const RecordingServer::Request &sent = f.scripted.requests().at(0);
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.target, QByteArray("/api/semester/edit"));
        QCOMPARE(sent.header("Authorization"), QByteArray("Bearer token-1"));
        // The whole body is compared, so any change in key order or number form fails the row.
        QCOMPARE(sent.body, checkPrefix + courseWeights + "}");
    }

    // The row as it starts and reports after the dialog's first frame.
    void rowStart_data() {
        QTest::addColumn<QString>("pair");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("buttonsBefore");
        QTest::addColumn<bool>("buttonsAfter");
        QTest::addColumn<QStringList>("weights"); // course1's button, course2's button, the field
        QTest::addColumn<QByteArray>("firstReport");
        // 0.5 and 1.0 differ, so both buttons show before and after; the field starts at the
        // second weight 1.0, and the first report takes the first course's counting, true.
        QTest::newRow("weights 0.5 and 1.0: two buttons")
            << QString::fromUtf8(mathPair) << u"Mathematik"_s << true << true
            << QStringList{u"0.5"_s, u"1.0"_s, u"1.0"_s} << mathRecord("1.0");
        // Weights 1 and 1.0 are told apart at the start, so the buttons show until the first
        // report, which hides them; the counting false comes from the first course.
        QTest::newRow("equal weights: no buttons, the field holds the second weight")
            << uR"([{"courseId":3,"name":"Sport","weight":1,"courseCounts":false},
                   {"courseId":4,"name":"Sport II","weight":1.0,"courseCounts":true}])"_s
            << u"Sport"_s << true << false << QStringList{u"1"_s, u"1.0"_s, u"1.0"_s}
            << QByteArray(R"({"course1":"3","course2":4,"combinedWeight":1.0,"combinedCourseCounts":false})");
        // The text 2 and the number 2 keep both buttons showing; the field shows 2, and the record
        // sends 2.0.
        QTest::newRow("weight as a text and a number differ")
            << uR"([{"courseId":3,"name":"Chemie","weight":"2","courseCounts":true},{"courseId":4,"weight":2}])"_s
            << u"Chemie"_s << true << true << QStringList{u"2"_s, u"2"_s, u"2"_s}
            << QByteArray(R"({"course1":"3","course2":4,"combinedWeight":2.0,"combinedCourseCounts":true})");
        // Without a second course, its button and the field read null, and the record falls back
        // to course2 0 and weight 0.0.
        QTest::newRow("second course missing")
            << uR"([{"courseId":3,"name":"Latein","weight":2,"courseCounts":true}])"_s << u"Latein"_s << true
            << true << QStringList{u"2"_s, u"null"_s, u"null"_s}
            << QByteArray(R"({"course1":"3","course2":0,"combinedWeight":0.0,)"
                          R"("combinedCourseCounts":true})");
    }
    void rowStart() {
        QFETCH(QString, pair);
        QFETCH(QString, name);
        QFETCH(bool, buttonsBefore);
        QFETCH(bool, buttonsAfter);
        QFETCH(QStringList, weights);
        QFETCH(QByteArray, firstReport);
        PageFixture f;
        ReportingRow row(f, pair);
        QCOMPARE(row.model->courseName(), name);
        QCOMPARE(row.model->showsWeightButtons(), buttonsBefore);
        QCOMPARE(
            (QStringList{row.model->course1Weight(), row.model->course2Weight(), row.model->weightText()}),
            weights);
        // Building the row reports nothing; the first record comes from reportInitialPair.
        QVERIFY(row.reports.isEmpty());
        row.model->reportInitialPair();
        QCOMPARE(row.model->showsWeightButtons(), buttonsAfter);
        QCOMPARE(row.reports.size(), 1);
        QCOMPARE(row.lastReport(), firstReport);
        // The first report logs the row's build event, a state update, an action block, the record
        // update and the callback, in that order.
        QCOMPARE(f.sink.events, (QStringList{u"FULL_YEAR_COURSE_EDIT_FullYearCourseEdit"_s,
                                             u"FullYearCourseEdit_update_component_stat"_s,
                                             u"FullYearCourseEdit_action_block"_s,
                                             u"updateSemesterDict_update_component_stat"_s,
                                             u"FullYearCourseEdit_execute_callback"_s}));
    }

    // Controls that report at once: the switch, the weight buttons and Enter.
    void rowReportsAtOnce_data() {
        // field is the weight text after the control is used; every control reports straight away,
        // without waiting for the pause.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QStringList>("events");
        // Moving the switch off changes only combinedCourseCounts.
        QTest::newRow("switch off") << "switch"
                                    << "1.0" << mathRecord("1.0", false)
                                    << QStringList{u"FULL_YEAR_COURSE_EDIT_Switch_0qi9ov4z_ON"_s,
                                                   u"Switch_action_block"_s,
                                                   u"updateSemesterDict_update_component_stat"_s,
                                                   u"Switch_execute_callback"_s};
        // Taking the first course's weight puts 0.5 into the field and reports it.
        QTest::newRow("first course's weight")
            << "course1"
            << "0.5" << mathRecord("0.5")
            << QStringList{u"FULL_YEAR_COURSE_EDIT_0_5X_BTN_ON_TAP"_s, u"Button_set_form_field"_s,
                           u"Button_action_block"_s, u"updateSemesterDict_update_component_stat"_s,
                           u"Button_execute_callback"_s};
        QTest::newRow("second course's weight")
            << "course2"
            << "1.0" << mathRecord("1.0")
            << QStringList{u"FULL_YEAR_COURSE_EDIT_1_0X_BTN_ON_TAP"_s, u"Button_set_form_field"_s,
                           u"Button_action_block"_s, u"updateSemesterDict_update_component_stat"_s,
                           u"Button_execute_callback"_s};
        // 1.5 is typed before the events are cleared, so only Enter's events are compared.
        QTest::newRow("Enter after typing")
            << "enter"
            << "1.5" << mathRecord("1.5")
            << QStringList{u"FULL_YEAR_COURSE_EDIT_TextField_ybgblfd7"_s, u"TextField_action_block"_s,
                           u"updateSemesterDict_update_component_stat"_s, u"TextField_execute_callback"_s};
    }
    void rowReportsAtOnce() {
        QFETCH(QString, control);
        QFETCH(QString, field);
        QFETCH(QByteArray, report);
        QFETCH(QStringList, events);
        PageFixture f;
        ReportingRow row(f, QString::fromUtf8(mathPair));
        // The initial report comes first, so the control's report is the second.
        row.model->reportInitialPair();
        // Typing alone only leaves a report pending, which Enter below sends.
        if (control == u"enter"_s)
            row.model->editWeight(u"1.5"_s);
        f.sink.events.clear();
        if (control == u"switch"_s)
            row.model->moveSwitch(false);
        else if (control == u"course1"_s)
            row.model->takeCourse1Weight();
        else if (control == u"course2"_s)
            row.model->takeCourse2Weight();
        else
            row.model->submitWeight();
        QCOMPARE(row.reports.size(), 2);
        QCOMPARE(row.lastReport(), report);
        QCOMPARE(row.model->weightText(), field);
        QCOMPARE(f.sink.events, events);
    }

    // Keystrokes one after another: the field after each, and the one report after the pause.
    void rowTyping_data() {
        // Each entry replaces the whole field text; report is the single record sent once the
        // pause has passed.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QByteArray>("report");
        QTest::newRow("1, point, 2, 5")
            << QStringList{u"1"_s, u"1."_s, u"1.2"_s, u"1.25"_s}
            << QStringList{u"1"_s, u"1."_s, u"1.2"_s, u"1.25"_s} << mathRecord("1.25");
        // A letter empties the field rather than keeping 1, and the empty field reports 0.0.
        QTest::newRow("a letter empties the field")
            << QStringList{u"1"_s, u"1a"_s} << QStringList{u"1"_s, u""_s} << mathRecord("0.0");
        QTest::newRow("a second point empties the field")
            << QStringList{u"1."_s, u"1.."_s} << QStringList{u"1."_s, u""_s} << mathRecord("0.0");
        QTest::newRow("cleared") << QStringList{u""_s} << QStringList{u""_s} << mathRecord("0.0");
        // A lone point is kept in the field but reports 0.0.
        QTest::newRow("a lone point reads as no number")
            << QStringList{u"."_s} << QStringList{u"."_s} << mathRecord("0.0");
    }
    void rowTyping() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        QFETCH(QByteArray, report);
        PageFixture f;
        // A 50 ms pause keeps the wait short.
        ReportingRow row(f, QString::fromUtf8(mathPair), 50);
        row.model->reportInitialPair();
        QStringList seen;
        for (const QString &text : typed) {
            row.model->editWeight(text);
            seen.append(row.model->weightText());
        }
        QCOMPARE(seen, shown);
        // Nothing while the field waits; one report once it has been still.
        QCOMPARE(row.reports.size(), 1);
        QVERIFY(row.model->hasPendingReport());
        // QTRY_COMPARE runs the event loop until the pause has passed and the second report has
        // arrived.
        QTRY_COMPARE(row.reports.size(), 2);
        QCOMPARE(row.lastReport(), report);
        // Nothing further is due.
        QVERIFY(!row.model->hasPendingReport());
        QCOMPARE(row.reports.size(), 2);
    }

    // Each row waits for its own pause: typing in a second row keeps the first row's report.
    void twoRowsTypedWithinThePauseBothReport() {
        PageFixture f;
        // A 200 ms pause on both rows leaves time to type into the second row before the first
        // row's pause ends.
        ShownDialog dialog(
            f,
            pairs({mathPair,
                   R"([{"courseId":102,"weight":1,"courseCounts":true},{"courseId":202,"weight":2}])"}),
            0, 200);
        dialog.rows().at(0)->editWeight(u"1.5"_s);
        dialog.rows().at(1)->editWeight(u"3"_s);
        // Waits until neither row has a report pending.
        QTRY_VERIFY(!dialog.rows().at(0)->hasPendingReport() && !dialog.rows().at(1)->hasPendingReport());
        QCOMPARE(jsonBytes(dialog.model.courses().at(0).at("combinedWeight")), QByteArray("1.5"));
        // The typed 3 is recorded as 3.0, while 1.5 stays 1.5.
        QCOMPARE(jsonBytes(dialog.model.courses().at(1).at("combinedWeight")), QByteArray("3.0"));
    }

    // A weight typed just before the check is sent, once, and not reported again afterwards.
    void checkRightAfterTypingSendsTheTypedWeight() {
        PageFixture f(PageFixture::ScriptedServer);
        f.scripted.setAnswer({.status = 409, .body = "{}"});
        ShownDialog dialog(f, pairs({mathPair}));
        // The rows keep their default pause, so this edit is still pending when the check starts,
        // and the check sends it.
        dialog.rows().at(0)->editWeight(u"1.75"_s);
        QCoro::waitFor(dialog.model.checkAction());
        QCOMPARE(f.scripted.requests().size(), 1);
        QCOMPARE(f.scripted.requests().at(0).body, checkPrefix + "[" + mathRecord("1.75") + "]}");
        // The check took up the pending report, so none is left to fire later.
        QVERIFY(!dialog.rows().at(0)->hasPendingReport());
    }

    // The dialog's record list: filled with the pairs as received, then each row's report.
    void recordsFollowTheRows() {
        PageFixture f;
        // Built by hand rather than through ShownDialog, so the state between start and
        // firstFrameShown can be seen.
        FullYearCoursesEditModel model;
        QAbstractItemModelTester tester(model.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setContext(f.context());
        const QString received = pairs(
            {mathPair, R"([{"courseId":102,"weight":1,"courseCounts":true},{"courseId":202,"weight":2}])"});
        model.setMismatchesText(received);
        model.start();
        // start builds one row per received pair.
        QCOMPARE(model.rows()->rowCount(), 2);
        // A row's key ends with its position and the row count, here _1_of_2 for the second of
        // two.
        QCOMPARE(model.rows()->index(1).data(CoursePairRowsModel::KeyRole).toString(), u"Keyeqe_1_of_2"_s);
        // Until the first frame the record list stays empty, since no row has reported yet.
        QCOMPARE(jsonBytes(model.courses()), QByteArray("[]"));
        model.firstFrameShown();
        // After the first frame each row has reported, with the second course's weight and the
        // first course's counting.
        QCOMPARE(jsonBytes(model.courses()),
                 QByteArray(
                     R"([{"course1":"101","course2":201,"combinedWeight":1.0,"combinedCourseCounts":true},)"
                     R"({"course1":"102","course2":202,"combinedWeight":2.0,"combinedCourseCounts":true}])"));
        QCOMPARE(f.sink.events.mid(0, 4), (QStringList{u"FULL_YEAR_COURSES_EDIT_FullYearCoursesEd"_s,
                                                       u"FullYearCoursesEdit_update_component_sta"_s,
                                                       u"FullYearCoursesEdit_update_component_sta"_s,
                                                       u"FULL_YEAR_COURSE_EDIT_FullYearCourseEdit"_s}));
        const Json second = model.courses().at(1);
        // One pair's switch replaces only its own record.
        auto *first = qobject_cast<FullYearCourseEditModel *>(
            model.rows()->index(0).data(CoursePairRowsModel::PairRole).value<QObject *>());
        QVERIFY(first);
        first->moveSwitch(false);
        QCOMPARE(jsonBytes(model.courses().at(0).at("combinedCourseCounts")), QByteArray("false"));
        QCOMPARE(jsonBytes(model.courses().at(1)), jsonBytes(second));
        QCOMPARE(f.sink.events.mid(f.sink.events.size() - 2),
                 (QStringList{u"FULL_YEAR_COURSES_EDIT_Container_eqejb7h"_s,
                              u"FullYearCourseEdit_update_component_stat"_s}));
        // A second first frame (the view rebuilt) loads nothing again.
        model.firstFrameShown();
        QCOMPARE(jsonBytes(model.courses().at(0).at("combinedCourseCounts")), QByteArray("false"));
    }

    // The check's outcomes, from the opener's side: what is shown and what comes back.
    void checkOutcomes_data() {
        // colour is the snack bar background, duration its time in ms, and closes whether the
        // dialog leaves the router and hands records back.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("closes");
        // Both 200 and 204 count as compatible.
        QTest::newRow("compatible") << 200 << false << u"Die Semester sind jetzt kompatibel!"_s
                                    << QRgb(0x4C02FFF4) << 4000 << true;
        QTest::newRow("compatible, 204")
            << 204 << false << u"Die Semester sind jetzt kompatibel!"_s << QRgb(0x4C02FFF4) << 4000 << true;
        QTest::newRow("not compatible yet")
            << 409 << false << u"Die beiden Semester sind noch nicht kompatibel"_s << QRgb(0x65C96F46) << 2000
            << false;
        QTest::newRow("server error")
            << 500 << false << u"Es ist ein Fehler aufgetreten"_s << QRgb(0xFFE65454) << 2000 << false;
        // A dropped connection shows the same error notice as a 500.
        QTest::newRow("no connection")
            << 0 << true << u"Es ist ein Fehler aufgetreten"_s << QRgb(0xFFE65454) << 2000 << false;
    }
    void checkOutcomes() {
        QFETCH(int, status);
        QFETCH(bool, drop);
        QFETCH(QString, notice);
        QFETCH(QRgb, colour);
        QFETCH(int, duration);
        QFETCH(bool, closes);
        PageFixture f(PageFixture::ScriptedServer);
        f.scripted.setAnswer({.status = status, .body = "{\"mismatches\":[]}", .dropConnection = drop});
        // Opening pushes the dialog's entry onto the router, making two rows, and the task only
        // completes once that entry closes.
        QCoro::Task<std::optional<Json>> opening =
            showFullYearCoursesDialog(f.context(), parsed(pairs({mathPair})), u"HS 2026"_s, u"FS 2026"_s);
        QCOMPARE(f.router.rowCount(), 2);
        const int entryId = topEntryId(f.router);
        // The dialog model is tied to the opened entry by its id, so its closing completes
        // opening.
        auto dialog = std::make_unique<ShownDialog>(f, pairs({mathPair}), entryId);
        f.sink.events.clear();
        QCoro::waitFor(dialog->model.checkAction());

        QCOMPARE(f.notices, QStringList{notice});
        QCOMPARE(f.snackBars.backgroundColor(), QColor::fromRgba(colour));
        QCOMPARE(f.snackBars.textColor(), QColor(Qt::white));
        QCOMPARE(f.snackBars.durationMs(), duration);
        // A dropped connection is recorded with the status -1.
        QCOMPARE(dialog->model.checkResponse()->statusCode, drop ? -1 : status);
        const QStringList checked{u"FULL_YEAR_COURSES_EDIT_KOMPATIBILITT_PRF"_s, u"Button_backend_call"_s,
                                  u"Button_show_snack_bar"_s};
        QCOMPARE(f.sink.events,
                 (closes ? checked + QStringList{u"Button_dismiss_dialog"_s, u"Button_execute_callback"_s}
                         : checked));
        // A compatible answer closes the dialog, leaving only the base row.
        QCOMPARE(f.router.rowCount(), closes ? 1 : 2);
        if (!closes) {
            // Still open: the student may check again; a tap outside gives nothing back.
            QCOMPARE(opening.isReady(), false);
            f.router.closeEntry(entryId);
        }
        dialog.reset();
        const std::optional<Json> result = QCoro::waitFor(std::move(opening));
        if (closes) {
            QVERIFY(result);
            // The opener receives the rows' records, here the Mathematik pair at weight 1.0.
            QCOMPARE(jsonBytes(*result), "[" + mathRecord("1.0") + "]");
        } else {
            QVERIFY(!result);
        }
    }

    // "Abbrechen": no request, the dialog closes, nothing comes back.
    void cancelSendsNothing() {
        PageFixture f(PageFixture::ScriptedServer);
        QCoro::Task<std::optional<Json>> opening =
            showFullYearCoursesDialog(f.context(), parsed(pairs({mathPair})), u"HS 2026"_s, u"FS 2026"_s);
        ShownDialog dialog(f, pairs({mathPair}), topEntryId(f.router));
        f.sink.events.clear();
        // Cancel closes the entry itself, so the router drops back to one row and opening yields
        // no value.
        dialog.model.cancel();
        QCOMPARE(f.router.rowCount(), 1);
        QVERIFY(!QCoro::waitFor(std::move(opening)));
        QCOMPARE(f.scripted.requests().size(), 0);
        QCOMPARE(f.sink.events, (QStringList{u"FULL_YEAR_COURSES_EDIT_ABBRECHEN_BTN_ON_"_s,
                                             u"Button_close_dialog_drawer_etc"_s}));
    }

    // A parent's access is read-only: the check sends nothing.
    void parentalModeChecksNothing() {
        PageFixture f(PageFixture::ScriptedServer);
        f.state.setIsParentalMode(true);
        ShownDialog dialog(f, pairs({mathPair}));
        // Parental mode is reflected at once in writeDenied, before any check.
        QVERIFY(dialog.model.writeDenied());
        QCoro::waitFor(dialog.model.checkAction());
        QCOMPARE(f.scripted.requests().size(), 0);
        QVERIFY(f.notices.isEmpty());
        // No check ran, so there is no response to read.
        QVERIFY(!dialog.model.checkResponse());
    }

    // Against the local backend: its refusal's pairs, settled by the rows as they start, pass.
    void localBackendAcceptsTheSettledPairs() {
        PageFixture f;
        QVERIFY(signInDemoStudent(f.context().backend, f.state));
        const QString current =
            QString::fromStdString(f.server.state().semesters.at(0).at("name").get<std::string>());
        const QString past =
            QString::fromStdString(f.server.state().semesters.at(1).at("name").get<std::string>());
        // A full-year save with an empty courseWeights list against the demo data is refused with
        // 409 and names two mismatched pairs.
        const ApiCallResponse refusal = QCoro::waitFor(EditSemesterCall::call(
            f.context().backend, f.state.access(), true, current, past, u"2026"_s, u""_s, Json::array()));
        QCOMPARE(refusal.statusCode, 409);
        const Json mismatches = refusal.decodedBody->at("mismatches");
        QCOMPARE(mismatches.size(), 2u);
        QCoro::Task<std::optional<Json>> opening =
            showFullYearCoursesDialog(f.context(), mismatches, current, past);
        auto dialog = std::make_unique<FullYearCoursesEditModel>();
        dialog->setContext(f.context());
        dialog->setEntryId(topEntryId(f.router));
        // The dialog gets the refusal's mismatches as JSON text, as a view would.
        dialog->setMismatchesText(writeJsonText(mismatches));
        dialog->setSemesterNames(current, past);
        dialog->start();
        dialog->firstFrameShown();
        // Nothing is edited: the records the rows reported on their first frame are accepted as
        // they are.
        QCoro::waitFor(dialog->checkAction());
        QCOMPARE(f.lastNotice(), u"Die Semester sind jetzt kompatibel!"_s);
        dialog.reset();
        const std::optional<Json> records = QCoro::waitFor(std::move(opening));
        QVERIFY(records);
        // The opener returns one record per mismatched pair.
        QCOMPARE(records->size(), 2u);
    }
};

// QTEST_MAIN supplies main for this class; the moc include adds the meta-object code for the
// Q_OBJECT class defined here.
QTEST_MAIN(TestFullYearCourses)
#include "tst_full_year_courses.moc"
