// What the exam pages show and send.
#include "add_exam_model.h"
#include "edit_exam_model.h"
#include "exam_delete_model.h"
#include "exam_test_support.h"
#include "exams2_copy_model.h"
#include "exams2_model.h"
#include "grade_calculator_model.h"
#include "vantor/json/json_field.h"
#include "view_exam_model.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The demo exam mixes types the way the backend sends them: weight, value and stroke flag as
// strings, plus points as a number, and the pass flag as a single space.
const char *demoExam = R"({"id":44,"title":"Prüfung 1","date":"2024-10-02","gradeWeight":"1","value":"4.5",
    "isGradeStroked":"0","plusPoints":0.5,"isPlusPointsPositive":" "})";

// Applies a JSON patch to the demo exam: each key overwrites or adds its value, except an object
// value containing "remove", which deletes the key. For example, {"title":{"remove":1}} yields the
// demo exam without a title.
Json examWith(const char *changes) {
    Json exam = Json::parse(demoExam);
    const Json parsed = Json::parse(changes);
    for (const auto &[key, value] : parsed.items()) {
        if (value.is_object() && value.contains("remove"))
            exam.erase(key);
        else
            exam[key] = value;
    }
    return exam;
}

} // namespace

class TestExamPages : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a patch to the demo exam, the six texts the detail page must show, and
    // whether its notes section appears.
    void detailPage_data() {
        QTest::addColumn<QByteArray>("changes");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("hasNotes");
        // title, value, date, weight, counts, status
        QTest::newRow("the demo exam")
            << QByteArray("{}")
            << QStringList{u"Prüfung 1"_s, u"4.5"_s, u"2024-10-02"_s, u"1"_s, u"Ja"_s, u"Bestanden"_s}
            << false;
        // A true stroke flag turns the counts text into "Nein".
        QTest::newRow("stroked") << QByteArray(R"({"isGradeStroked":true})")
                                 << QStringList{u"Prüfung 1"_s, u"4.5"_s,  u"2024-10-02"_s,
                                                u"1"_s,         u"Nein"_s, u"Bestanden"_s}
                                 << false;
        // Across these rows only a null pass flag gives "Nicht Bestanden"; false, the demo's
        // single space and any other value shown all pass.
        QTest::newRow("not stroked, false; pass flag false still passes")
            << QByteArray(R"({"isGradeStroked":false,"isPlusPointsPositive":false})")
            << QStringList{u"Prüfung 1"_s, u"4.5"_s, u"2024-10-02"_s, u"1"_s, u"Ja"_s, u"Bestanden"_s}
            << false;
        // An empty notes string counts as having notes, while null notes and missing notes do not.
        QTest::newRow("pass flag null, weight 2.0, empty notes")
            << QByteArray(R"({"isPlusPointsPositive":null,"gradeWeight":2.0,"notes":""})")
            << QStringList{u"Prüfung 1"_s, u"4.5"_s, u"2024-10-02"_s, u"2.0"_s, u"Ja"_s, u"Nicht Bestanden"_s}
            << true;
        // The weight keeps its JSON text, so 2 shows as "2" and 2.0 as "2.0"; a removed title
        // shows as "null".
        QTest::newRow("weight 2, null notes, no title")
            << QByteArray(R"({"gradeWeight":2,"notes":null,"title":{"remove":1}})")
            << QStringList{u"null"_s, u"4.5"_s, u"2024-10-02"_s, u"2"_s, u"Ja"_s, u"Bestanden"_s} << false;
    }

    void detailPage() {
        QFETCH(QByteArray, changes);
        QFETCH(QStringList, texts);
        QFETCH(bool, hasNotes);
        PageFixture f;
        // ExamPage starts the model with this JSON as its route arguments.
        ExamPage<ViewExamModel> page(f, Json{{"grade", examWith(changes.constData())}});
        const ViewExamModel &m = page.model;
        QCOMPARE((QStringList{m.title(), m.value(), m.date(), m.weight(), m.countsText(), m.statusText()}),
                 texts);
        QCOMPARE(m.hasNotes(), hasNotes);
        QVERIFY(m.canWrite());
        // Switching to parental mode inside update makes the same, already started model lose
        // write permission at once.
        f.state.update([&] { f.state.setIsParentalMode(true); });
        QVERIFY(!m.canWrite());
    }

    // edit passes the grade on unchanged, and isSemester is null in the passed arguments because
    // this route carries none.
    void detailPageHandsOnItsFlag() {
        PageFixture f;
        ExamPage<ViewExamModel> page(f, Json{{"grade", Json::parse(demoExam)}});
        page.model.edit();
        QVERIFY(getJsonField(f.pageArguments(), "$.isSemester").is_null());
        QCOMPARE_JSON(f.pageArguments().at("grade"), Json::parse(demoExam));
    }

    // The fields are title, grade, weight, notes and shown date. A "0" or false stroke flag, as
    // well as a missing one, leaves counts true. Missing notes are preset to a single space.
    void editPresets_data() {
        QTest::addColumn<QByteArray>("changes");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("counts");
        // title, grade, weight, notes, shown date
        QTest::newRow("demo: stroked \"0\", no notes")
            << QByteArray("{}") << QStringList{u"Prüfung 1"_s, u"4.5"_s, u"1"_s, u" "_s, u"2024-10-02"_s}
            << true;
        QTest::newRow("stroked true")
            << QByteArray(R"({"isGradeStroked":true,"notes":"A"})")
            << QStringList{u"Prüfung 1"_s, u"4.5"_s, u"1"_s, u"A"_s, u"2024-10-02"_s} << false;
        QTest::newRow("stroked false, weight 1")
            << QByteArray(R"({"isGradeStroked":false,"gradeWeight":1})")
            << QStringList{u"Prüfung 1"_s, u"4.5"_s, u"1"_s, u" "_s, u"2024-10-02"_s} << true;
        // A weight of 1.0 keeps its text "1.0", and a missing title shows as "null".
        QTest::newRow("stroked missing, weight 1.0, no title")
            << QByteArray(R"({"isGradeStroked":{"remove":1},"gradeWeight":1.0,"title":{"remove":1}})")
            << QStringList{u"null"_s, u"4.5"_s, u"1.0"_s, u" "_s, u"2024-10-02"_s} << true;
    }

    void editPresets() {
        QFETCH(QByteArray, changes);
        QFETCH(QStringList, fields);
        QFETCH(bool, counts);
        PageFixture f;
        ExamPage<EditExamModel> page(f,
                                     Json{{"grade", examWith(changes.constData())}, {"isSemester", false}});
        const EditExamModel &m = page.model;
        QCOMPARE((QStringList{m.title(), m.grade(), m.weight(), m.notes(), m.dateText()}), fields);
        QCOMPARE(m.counts(), counts);
    }

    // "date" is the day picked during this visit: the text null until then and after "Close".
    void editSendsThePickedDate() {
        // The scripted server answers 500 to every save, so each of the three saves below arrives
        // as its own request body.
        PageFixture f(PageFixture::ScriptedServer);
        // Refused each time: an accepted write is never sent again.
        f.scripted.setAnswer({.status = 500});
        ExamPage<EditExamModel> page(f, Json{{"grade", Json::parse(demoExam)}, {"isSemester", false}});
        // The first body shows what is sent with nothing edited: value and weight as text, notes
        // as a single space, and the date as "null".
        QCoro::waitFor(page.model.saveAction());
        QCoro::Task<> picking = page.model.pickDateAction();
        // Closing the picker entry with a text result makes that text the picked date.
        f.router.closeEntry(topEntryId(f.router), u"12/24/2026"_s);
        QCoro::waitFor(std::move(picking));
        QCOMPARE(page.model.dateText(), u"12/24/2026"_s);
        QCoro::waitFor(page.model.saveAction());
        picking = page.model.pickDateAction();
        // Closing without a result leaves dateText showing the earlier day, yet the third body
        // sends "null" again.
        f.router.closeEntry(topEntryId(f.router));
        QCoro::waitFor(std::move(picking));
        QCOMPARE(page.model.dateText(), u"12/24/2026"_s);
        QCoro::waitFor(page.model.saveAction());
        const QList<Json> bodies = scriptedBodies(f, "/api/exam/edit");
        QCOMPARE(bodies.size(), 3);
        QCOMPARE_JSON(bodies.at(0), Json::parse(R"({"title":"Prüfung 1","id":44,"value":"4.5","weight":"1",
            "isStroked":true,"notes":" ","date":"null"})"));
        QCOMPARE_JSON(bodies.at(1).at("date"), "12/24/2026");
        QCOMPARE_JSON(bodies.at(2).at("date"), "null");
    }

    // Parental mode is set before the pages start. The add page reports access denied, and none of
    // the three actions sends a request or opens an entry.
    void parentsWriteNothing() {
        PageFixture f(PageFixture::ScriptedServer);
        f.state.setIsParentalMode(true);
        ExamPage<AddExamModel> add(f, Json{{"courseId", 7}});
        ExamPage<EditExamModel> edit(f, Json{{"grade", Json::parse(demoExam)}});
        QVERIFY(add.model.accessDenied());
        QVERIFY(add.model.noPermissionComponentModel());
        QCoro::waitFor(add.model.saveAction());
        QCoro::waitFor(edit.model.saveAction());
        QCoro::waitFor(edit.model.deleteExamAction());
        QVERIFY(f.scripted.requests().isEmpty());
        QCOMPARE(f.router.rowCount(), 1);
    }

    // Only ASCII digits with at most one point are accepted, empty text included. Anything else is
    // rejected, so the field keeps its default "1.0". A digit from outside ASCII is also rejected.
    void numberFields_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("held");
        QTest::newRow("digits") << u"12"_s << u"12"_s;
        QTest::newRow("leading point") << u".5"_s << u".5"_s;
        QTest::newRow("trailing point") << u"5."_s << u"5."_s;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("comma") << u"4,5"_s << u"1.0"_s;
        QTest::newRow("letter") << u"4a"_s << u"1.0"_s;
        QTest::newRow("second point") << u"4.5."_s << u"1.0"_s;
        QTest::newRow("digit of another script") << u"\u0664"_s << u"1.0"_s;
    }

    void numberFields() {
        QFETCH(QString, typed);
        QFETCH(QString, held);
        PageFixture f;
        ExamPage<AddExamModel> page(f, Json::object());
        page.model.setWeight(typed);
        QCOMPARE(page.model.weight(), held);
    }

    void addStartsEmptyAndNamesAreLimited() {
        PageFixture f;
        ExamPage<AddExamModel> page(f, Json::object());
        QCOMPARE(page.model.dateText(), u"Wähle ein Datum"_s);
        QCOMPARE(page.model.weight(), u"1.0"_s);
        QVERIFY(page.model.counts());
        // After an 80-character title, an 81-character one still leaves 80 characters, so 80 is
        // the limit.
        page.model.setTitle(QString(80, u'a'));
        page.model.setTitle(QString(81, u'a'));
        QCOMPARE(page.model.title().size(), 80);
    }

    // With a weight average of 1.0, every row fits needed = (desired × (counter + weight) −
    // average × counter) ÷ weight, rounded to two places. For example, the preset gives (4.25 × 3
    // − 8) ÷ 1 = 4.75. For weight 2, (4.5 × 4 − 8) ÷ 2 = 5.00. For a desired 4.0625, 4.125 rounds
    // up to 4.13.
    void calculator_data() {
        QTest::addColumn<QList<double>>("figures"); // average, averageCounter, weightAverage
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("desired");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("result");
        QTest::newRow("preset 4.25") << QList<double>{4.0, 2, 1.0} << 2 << QString() << u"1.0"_s << u"4.75"_s;
        QTest::newRow("4.5 with weight 2")
            << QList<double>{4.0, 2, 1.0} << -1 << u"4.5"_s << u"2"_s << u"5.00"_s;
        QTest::newRow("no grade counts yet")
            << QList<double>{0, 0, 0} << -1 << u"4.5"_s << u"1.0"_s << u"4.50"_s;
        QTest::newRow("above the scale")
            << QList<double>{3.0, 4, 1.0} << -1 << u"5"_s << u"1.0"_s << u"13.00"_s;
        QTest::newRow("half goes up")
            << QList<double>{4.0, 1, 1.0} << -1 << u"4.0625"_s << u"1.0"_s << u"4.13"_s;
        // A lone point, an empty weight or a weight of 0 cannot be computed, so the result stays
        // "--".
        QTest::newRow("lone point") << QList<double>{4.0, 2, 1.0} << -1 << u"."_s << u"1.0"_s << u"--"_s;
        QTest::newRow("empty weight") << QList<double>{4.0, 2, 1.0} << -1 << u"4.5"_s << QString() << u"--"_s;
        QTest::newRow("weight 0") << QList<double>{4.0, 2, 1.0} << -1 << u"4.5"_s << u"0"_s << u"--"_s;
    }

    void calculator() {
        QFETCH(QList<double>, figures);
        QFETCH(int, preset);
        QFETCH(QString, desired);
        QFETCH(QString, weight);
        QFETCH(QString, result);
        PageFixture f;
        GradeCalculatorModel sheet;
        sheet.setContext(f.context());
        sheet.setFigures(figures.at(0), figures.at(1), figures.at(2));
        // Before any tap the result is "--"; the hint colour changes once a calculation is tapped,
        // whether or not it gives a number.
        QCOMPARE(sheet.resultText(), u"--"_s);
        QCOMPARE(sheet.hintColor(), QColor::fromRgba(0xFF95A1AC));
        sheet.setNextWeight(weight);
        if (preset >= 0) {
            sheet.presetTapped(preset);
            QCOMPARE(sheet.desiredAverage(), u"4.25"_s);
        } else {
            sheet.setDesiredAverage(desired);
            sheet.calculateTapped();
        }
        QCOMPARE(sheet.resultText(), result);
        // The hint is visible exactly when the result is "--".
        QCOMPARE(sheet.hintVisible(), result == u"--"_s);
        QCOMPARE(sheet.hintColor(), QColor::fromRgba(0xFFC96F46));
    }

    // The first list passes on the route's isSemester, while the copy list always passes false.
    void examLists_data() {
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QString>("handedFlag");
        QTest::newRow("first list hands on its flag") << false << u"true"_s;
        QTest::newRow("second list always false") << true << u"false"_s;
    }

    void examLists() {
        QFETCH(bool, copy);
        QFETCH(QString, handedFlag);
        PageFixture f;
        // The course holds the demo exam and a bare exam "B" that is stroked and has neither
        // weight nor pass flag.
        const Json course =
            Json::parse(R"({"courseId":"30767","courseName":"DemoFach","grades":[)" + std::string(demoExam) +
                        R"(,{"title":"B","isGradeStroked":true}],
            "info":{"average":4.5,"isAverageEnough":false,"plusPoints":"","isPlusPointsPositive":null}})");
        const Json route{{"course", course}, {"isSemester", true}};
        std::unique_ptr<ExamListModel> list;
        ExamPage<Exams2Model> first(f, route);
        ExamPage<Exams2CopyModel> second(f, route);
        // Both lists share the ExamListModel interface, so the same checks run on whichever one
        // the row selects.
        ExamListModel &m = copy ? static_cast<ExamListModel &>(second.model) : first.model;
        QCOMPARE(m.courseName(), u"DemoFach"_s);
        QCOMPARE(m.average(), u"4.5"_s);
        QCOMPARE(m.averageColor(), QColor::fromRgba(0xFF02FFF4));
        // An empty plus-points string is shown as "--".
        QCOMPARE(m.plusPoints(), u"--"_s);
        QCOMPARE(m.plusPointsColor(), QColor::fromRgba(0xFFCE035F));
        QVERIFY(m.showsCalculator());
        ExamCardsModel &cards = *m.exams();
        // The tester checks the cards model's consistency for as long as it lives and reports
        // through QtTest.
        QAbstractItemModelTester tester(&cards, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(cards.rowCount(), 2);
        QCOMPARE(cards.index(0).data(ExamCardsModel::StrokedRole).toBool(), false);
        QCOMPARE(cards.index(1).data(ExamCardsModel::StrokedRole).toBool(), true);
        // Exam B has no pass flag and counts as not passed; its missing weight shows as "null".
        QCOMPARE(cards.index(1).data(ExamCardsModel::PassedRole).toBool(), false);
        QCOMPARE(cards.index(1).data(ExamCardsModel::WeightRole).toString(), u"null"_s);

        m.addExam();
        // The course id arrives as the string "30767" and is passed on as the number 30767.
        QCOMPARE_JSON(f.pageArguments().at("courseId"), 30767);
        QCOMPARE_JSON(f.pageArguments().at("isSemester"), handedFlag == u"true"_s);
        m.openExam(0);
        QCOMPARE_JSON(f.pageArguments().at("isSemester"), handedFlag == u"true"_s);

        // After the switch to parental mode, neither showActions nor addExam adds a router entry.
        f.state.update([&] { f.state.setIsParentalMode(true); });
        const int entries = f.router.rowCount();
        m.showActions(0, QPointF(10, 10));
        m.addExam();
        QCOMPARE(f.router.rowCount(), entries);
        QVERIFY(!m.canWrite());
    }

    void listWithoutCourse() {
        PageFixture f;
        // A route with only a period id gives a list with no course, no rows, no calculator and
        // "--" as its name.
        ExamPage<Exams2Model> page(f, Json{{"periodId", 81}, {"isSemester", false}});
        QAbstractItemModelTester tester(page.model.exams(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(!page.model.hasCourse());
        QCOMPARE(page.model.exams()->rowCount(), 0);
        QVERIFY(!page.model.showsCalculator());
        QCOMPARE(page.model.courseName(), u"--"_s);
    }

    // One request for two quick taps; the dialog has closed before the grades tab covers its
    // page, so going back shows the page and not the dialog about an exam that is gone.
    void deleteClosesTheDialogFirst() {
        PageFixture f;
        // The real sign-in lets the delete request carry a bearer token, and the exam is taken
        // from the backend so that the delete succeeds.
        QVERIFY(signInWithRenewal(f));
        const Json exam = firstBackendCourse(f).at("grades").at(0);
        f.router.pushNamed(u"ViewExam"_s);
        ExamDeleteModel dialog;
        dialog.setContext(f.context());
        dialog.setExamText(writeJsonText(exam));
        dialog.setIsSemesterValue(false);
        // The dialog entry's id is handed to the model through setEntryId so that removeAction can
        // close that entry.
        QCoro::Task<> deleting = f.router.showDialog(QUrl(u"qrc:/none.qml"_s)).then([](QVariant) {});
        dialog.setEntryId(topEntryId(f.router));
        // The sent list is cleared so that only the delete requests remain to be compared.
        f.network.sent.clear();
        QCoro::Task<> first = dialog.removeAction();
        // The second tap comes while the first is still pending and adds no request.
        QCoro::Task<> second = dialog.removeAction();
        QCoro::waitFor(std::move(first));
        QCoro::waitFor(std::move(second));
        QCOMPARE(f.network.sentTexts(), QStringList{u"POST /api/exam/delete Bearer"_s});
        QCOMPARE(f.router.location(), u"/grades"_s);
        // Popping the grades page uncovers the ViewExam page in row 1, not the dialog.
        f.router.pop();
        QCOMPARE(f.router.rowCount(), 2);
        QCOMPARE(f.router.data(f.router.index(1), VTRouter::KindRole).value<VTRouter::EntryKind>(),
                 VTRouter::EntryKind::Page);
    }

    // A 404 answer shows the failure notice. The dialog entry stays, so the router still has two
    // rows, and deleteResult keeps the status code.
    void refusedDeleteKeepsTheDialog() {
        PageFixture f;
        QVERIFY(signInWithRenewal(f));
        f.fault(u"/api/exam/delete"_s, Fault{.status = 404});
        ExamDeleteModel dialog;
        dialog.setContext(f.context());
        dialog.setExamText(u"{\"title\":\"ohne id\"}"_s);
        QCoro::Task<> shown = f.router.showDialog(QUrl(u"qrc:/none.qml"_s)).then([](QVariant) {});
        dialog.setEntryId(topEntryId(f.router));
        QCoro::waitFor(dialog.removeAction());
        QTRY_COMPARE(f.lastNotice(), u"Fehlgeschlagen"_s);
        QCOMPARE(f.lastNoticeColor(), QColor::fromRgba(0xFFE65454));
        QCOMPARE(f.router.rowCount(), 2);
        QCOMPARE(dialog.deleteResult()->statusCode, 404);
    }
};

QTEST_MAIN(TestExamPages)
#include "tst_exam_pages.moc"
