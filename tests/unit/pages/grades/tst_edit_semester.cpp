/*
 * Drives the semester edit page's model, where a semester can be marked as a full year paired with
 * a partner semester, through a PageFixture. Tests open an EditSemesterPage on a route holding the
 * semester record and replay student steps through act. They then check the start values, the
 * exact save body, the button label and compatibility status, and where a save leads. A save
 * answered with 409 can push a compatibility dialog onto the router and wait for it. RunningSave
 * starts such a save as a coroutine, so the test can find and close that dialog while the save is
 * suspended. applyCourseWeights hands the model the pairs a passed check would return.
 */
#include "demo_student.h"
#include "edit_semester_model.h"
#include "page_fixture.h"
#include "started_page.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using EditSemesterPage = StartedPage<EditSemesterModel>;

// A semester that is not a full year, with two partner choices and no year name or semester names.
const char *const plainSemester =
    R"({"info":{"periodName":"FS 2026","isFullYear":false},"semesterList":["HS 2025/26","HS 2026/27"]})";
// Already a full year: semester1Name gives the first semester, semester2Name presets the partner,
// and the list offers one choice.
const char *const fullYear =
    R"({"info":{"periodName":"Jahr 26","isFullYear":true,"semester1Name":"FS 2026","semester2Name":"HS 2025/26"},"semesterList":["HS 2025/26"]})";

// Empty text gives a default Json; anything else goes to Json::parse as it stands.
Json parsed(const QString &text) {
    return text.isEmpty() ? Json() : Json::parse(text.toStdString());
}

// An empty record gives a route object without a semester key, not a semester key holding null.
Json route(const QString &record) {
    return record.isEmpty() ? Json::object() : Json{{"semester", parsed(record)}};
}

// The pairs a passed check hands back; course1 is a string and course2 a number, and the bodies
// below expect both to travel in that form.
const Json settledPairs =
    Json::parse(R"([{"course1":"109","course2":209,"combinedWeight":1.5,"combinedCourseCounts":true}])");

// A save under way; it waits while the compatibility dialog it opened is shown.
struct RunningSave {
    // The task is made in the initialiser; done is declared before task, so it is already false
    // when run starts, and the save keeps writing to done by reference, so RunningSave must
    // outlive it.
    explicit RunningSave(EditSemesterModel &model)
        : task(run(model.saveSemester(), done)) {}
    // Awaits the save, then raises the flag the tests poll to learn that the save has ended.
    static QCoro::Task<> run(QCoro::Task<> save, bool &done) {
        co_await std::move(save);
        done = true;
    }
    // The dialog's entry once it shows; none when the save ended without one.
    std::optional<QModelIndex> dialog(const VTRouter &router) const {
        // Waits, up to qWaitFor's default timeout, until the save ends or the router holds more
        // than one row, the dialog being pushed above the page; a timeout means no dialog.
        if (!QTest::qWaitFor([&] { return done || router.rowCount() > 1; }))
            return std::nullopt;
        // The top row is the dialog; if the save ended with only one row, it opened none.
        return router.rowCount() > 1 ? std::optional(router.index(router.rowCount() - 1)) : std::nullopt;
    }
    bool done = false;
    QCoro::Task<> task;
};

// The student closes a dialog the save opened without a check.
void saveClosingTheDialog(EditSemesterPage &page, VTRouter &router) {
    // The closing passes no value, so the dialog hands nothing back and the save resumes without
    // pairs.
    RunningSave save(page.model);
    if (const std::optional<QModelIndex> dialog = save.dialog(router))
        router.closeEntry(dialog->data(VTRouter::EntryIdRole).toInt());
    // Fails the test unless the save finishes after the dialog is closed.
    QVERIFY(QTest::qWaitFor([&] { return save.done; }));
}

// One step a student takes on the page.
void act(EditSemesterPage &page, VTRouter &router, const QString &step) {
    // Steps read verb:value; section(':', 1) keeps everything after the first colon, so a name may
    // contain colons itself.
    const QString verb = step.section(u':', 0, 0);
    const QString value = step.section(u':', 1);
    // checked applies settledPairs as if a check had passed; save runs a whole save and closes any
    // dialog it opens.
    if (verb == u"switch"_s)
        page.model.setIsFullYear(value == u"on"_s);
    else if (verb == u"name"_s)
        page.model.setYearName(value);
    else if (verb == u"partner"_s)
        page.model.partnerController()->setValue(value);
    else if (verb == u"checked"_s)
        page.model.applyCourseWeights(settledPairs);
    else if (verb == u"save"_s)
        saveClosingTheDialog(page, router);
    else
        QFAIL(qPrintable(u"unknown step "_s + step));
}

} // namespace

// Each slot builds its own fixture, so no state passes between tests or rows.
class TestEditSemester : public QObject {
    Q_OBJECT

private slots:
    // firstSemester is the semester's own half of the pair as shown; options are the partner
    // choices offered.
    void startValues_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("hasSemester");
        QTest::addColumn<bool>("isFullYear");
        QTest::addColumn<QString>("yearName");
        QTest::addColumn<QVariant>("partner"); // invalid: never set
        QTest::addColumn<QString>("firstSemester");
        QTest::addColumn<QStringList>("options");
        // A full year presets the year name from periodName and the partner HS 2025/26 from
        // semester2Name.
        QTest::newRow("a full year already")
            << fullYear << true << true << "Jahr 26" << QVariant(u"HS 2025/26"_s) << "FS 2026"
            << QStringList{u"HS 2025/26"_s};
        // A plain semester leaves the year name empty and the partner unset, and offers both list
        // entries.
        QTest::newRow("a plain semester") << plainSemester << true << false << "" << QVariant() << "FS 2026"
                                          << QStringList{u"HS 2025/26"_s, u"HS 2026/27"_s};
        // A semesterList that is a single number becomes one option, the text 2025.
        QTest::newRow("one partner that is no list")
            << R"({"info":{"periodName":"FS 2026","isFullYear":false},"semesterList":2025})" << true << false
            << "" << QVariant() << "FS 2026" << QStringList{u"2025"_s};
        // Without semester names a full year takes periodName as year name, the partner reads as
        // the text null, and there are no options.
        QTest::newRow("no partner list")
            << R"({"info":{"periodName":"FS 2026","isFullYear":true}})" << true << true << "FS 2026"
            << QVariant(u"null"_s) << "null" << QStringList();
        // A tapped notification, or the grades tab while no semester is current.
        QTest::newRow("no record") << "" << false << false << "" << QVariant() << "null" << QStringList();
        // A string isFullYear makes the record unusable: hasSemester is false and the switch is
        // off, though the first semester name is still read.
        QTest::newRow("full-year mark not a flag")
            << R"({"info":{"periodName":"FS 2026","isFullYear":"true"}})" << false << false << ""
            << QVariant() << "FS 2026" << QStringList();
    }
    // QTEST compares against the current row's column of that name, so those columns need no
    // QFETCH; opening always starts with the status unknown and a single screen_view event.
    void startValues() {
        QFETCH(QString, record);
        PageFixture f(PageFixture::ScriptedServer);
        EditSemesterPage page(f, route(record));
        QTEST(page.model.hasSemester(), "hasSemester");
        QTEST(page.model.isFullYear(), "isFullYear");
        QTEST(page.model.yearName(), "yearName");
        const std::optional<QString> partner = page.model.partnerSemester();
        QTEST(partner ? QVariant(*partner) : QVariant(), "partner");
        QTEST(page.model.firstSemesterName(), "firstSemester");
        QTEST(page.model.partnerOptions(), "options");
        QCOMPARE(page.model.compatibilityStatus(), u"unknown"_s);
        QCOMPARE(f.sink.events, QStringList{u"screen_view"_s});
    }

    // The body of the save as it leaves, after the steps; "409" steps answer the saves with a refusal.
    void sentBody_data() {
        // In every row the keys go out in this order with type empty, and courseWeights stays an
        // empty list until pairs are applied.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QByteArray>("body");
        // Without ever switching on, the unset partner goes out as the four-letter text null, not
        // JSON null.
        QTest::newRow("switch never on: partner sent as the text null")
            << plainSemester << QStringList{u"save"_s}
            << QByteArray(R"({"isFullYear":false,"semester1":"FS 2026","semester2":"null","fullYearName":"",)"
                          R"("type":"","courseWeights":[]})");
        // Once the switch has been on, a partner that was never chosen goes out as the empty
        // string.
        QTest::newRow("choice shown but left empty")
            << plainSemester << QStringList{u"switch:on"_s, u"name:Jahr"_s, u"save"_s}
            << QByteArray(R"({"isFullYear":true,"semester1":"FS 2026","semester2":"","fullYearName":"Jahr",)"
                          R"("type":"","courseWeights":[]})");
        // Switching off sends isFullYear false but keeps the partner and the name typed while it
        // was on; the name's quotes are escaped in the body.
        QTest::newRow("switched off again keeps name and partner")
            << plainSemester
            << QStringList{u"switch:on"_s, u"partner:HS 2026/27"_s, u"name:Jahr \"26\""_s, u"switch:off"_s,
                           u"save"_s}
            << QByteArray("{\"isFullYear\":false,\"semester1\":\"FS 2026\",\"semester2\":\"HS 2026/27\","
                          "\"fullYearName\":\"Jahr \\\"26\\\"\",\"type\":\"\",\"courseWeights\":[]}");
        // semester1 comes from the record's semester1Name, not from its periodName.
        QTest::newRow("a full year sends its first semester")
            << fullYear << QStringList{u"save"_s}
            << QByteArray(R"({"isFullYear":true,"semester1":"FS 2026","semester2":"HS 2025/26",)"
                          R"("fullYearName":"Jahr 26","type":"","courseWeights":[]})");
        // Applied pairs go out as given, with course1 still a string.
        QTest::newRow("pairs of a passed check")
            << fullYear << QStringList{u"checked"_s, u"save"_s}
            << QByteArray(R"({"isFullYear":true,"semester1":"FS 2026","semester2":"HS 2025/26",)"
                          R"("fullYearName":"Jahr 26","type":"","courseWeights":[{"course1":"109",)"
                          R"("course2":209,"combinedWeight":1.5,"combinedCourseCounts":true}]})");
        // Pairs checked for one partner must not travel with another.
        QTest::newRow("another partner after the check")
            << fullYear << QStringList{u"checked"_s, u"partner:HS 2026/27"_s, u"save"_s}
            << QByteArray(R"({"isFullYear":true,"semester1":"FS 2026","semester2":"HS 2026/27",)"
                          R"("fullYearName":"Jahr 26","type":"","courseWeights":[]})");
        // Turning the switch off and on again also drops the applied pairs, even though partner
        // and name end as they were.
        QTest::newRow("switch turned after the check")
            << fullYear << QStringList{u"checked"_s, u"switch:off"_s, u"switch:on"_s, u"save"_s}
            << QByteArray(R"({"isFullYear":true,"semester1":"FS 2026","semester2":"HS 2025/26",)"
                          R"("fullYearName":"Jahr 26","type":"","courseWeights":[]})");
        // Unlike a change of partner or switch, renaming the year keeps the pairs and sends the
        // new name.
        QTest::newRow("a new name keeps the check")
            << fullYear << QStringList{u"checked"_s, u"name:Jahr 27"_s, u"save"_s}
            << QByteArray(R"({"isFullYear":true,"semester1":"FS 2026","semester2":"HS 2025/26",)"
                          R"("fullYearName":"Jahr 27","type":"","courseWeights":[{"course1":"109",)"
                          R"("course2":209,"combinedWeight":1.5,"combinedCourseCounts":true}]})");
    }
    void sentBody() {
        QFETCH(QString, record);
        QFETCH(QStringList, steps);
        QFETCH(QByteArray, body);
        PageFixture f(PageFixture::ScriptedServer);
        // A refusal of another kind keeps the page, so nothing but the save is sent.
        f.scripted.setAnswer({.status = 500});
        f.state.setAccess(u"token-1"_s);
        EditSemesterPage page(f, route(record));
        // Each step runs to its end before the next, and a save step waits for its own dialog to
        // close.
        for (const QString &step : steps)
            act(page, f.router, step);
        QCOMPARE(f.scripted.requests().size(), 1);
        // The save goes to /api/semester/edit, authorised with the token set above.
        QCOMPARE(f.scripted.requests().at(0).target, QByteArray("/api/semester/edit"));
        QCOMPARE(f.scripted.requests().at(0).body, body);
        QCOMPARE(f.network.sent.at(0).authorization, QByteArray("Bearer token-1"));
    }

    // Label and status icon after each answer: "409" refuses, "cancel" closes the dialog unchecked.
    void labelAndStatus_data() {
        // answer is the status that every save in the row receives, 0 where no save happens and -1
        // for a dropped connection.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        // Without a save the status stays unknown and the label is the plain one.
        QTest::newRow("unknown") << plainSemester << QStringList() << 0 << "unknown"
                                 << "Speichern";
        // After a 409 with the partner missing, the status is no and the label asks for a
        // compatibility check.
        QTest::newRow("refused, partner missing")
            << plainSemester << QStringList{u"switch:on"_s, u"name:Jahr"_s, u"save"_s} << 409 << "no"
            << "Kompatibilität überprüfen";
        // The same holds when the year name is missing instead of the partner.
        QTest::newRow("refused, name missing")
            << plainSemester << QStringList{u"switch:on"_s, u"partner:HS 2026/27"_s, u"save"_s} << 409 << "no"
            << "Kompatibilität überprüfen";
        // Switching off after the refusal still leaves status no and the check label.
        QTest::newRow("refused, then switched off")
            << fullYear << QStringList{u"save"_s, u"switch:off"_s} << 409 << "no"
            << "Kompatibilität überprüfen";
        // With both name and partner present, a refusal sets the status to no but keeps the plain
        // label.
        QTest::newRow("refused with everything given") << fullYear << QStringList{u"save"_s} << 409 << "no"
                                                       << "Speichern";
        // Pairs applied after the refusal turn the status to yes.
        QTest::newRow("passed check") << fullYear << QStringList{u"save"_s, u"checked"_s} << 409 << "yes"
                                      << "Speichern";
        // A refusal after applied pairs sets the status back to no.
        QTest::newRow("passed check, then refused again")
            << fullYear << QStringList{u"checked"_s, u"save"_s} << 409 << "no"
            << "Speichern";
        // A 500 changes nothing, so the earlier yes stays.
        QTest::newRow("a failure keeps the status")
            << fullYear << QStringList{u"checked"_s, u"save"_s} << 500 << "yes"
            << "Speichern";
        // A dropped connection leaves unknown in place.
        QTest::newRow("no answer keeps the status")
            << plainSemester << QStringList{u"save"_s} << -1 << "unknown"
            << "Speichern";
    }
    void labelAndStatus() {
        QFETCH(QString, record);
        QFETCH(QStringList, steps);
        QFETCH(int, answer);
        PageFixture f(PageFixture::ScriptedServer);
        // One answer serves every save in the row; -1 drops the connection instead of replying.
        f.scripted.setAnswer(
            {.status = answer, .body = "{\"mismatches\":[]}", .dropConnection = answer == -1});
        EditSemesterPage page(f, route(record));
        for (const QString &step : steps)
            act(page, f.router, step);
        QTEST(page.model.compatibilityStatus(), "status");
        QTEST(page.model.saveButtonLabel(), "label");
    }

    // A refusal opens the compatibility dialog for the answer's pairs when there is a partner to
    // check against; what the dialog hands back decides the status.
    void refusalOpensTheDialog_data() {
        // mismatches is the text the dialog receives, the answer's mismatches written back as
        // JSON; handedBack is what the dialog returns on closing.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("mismatches"); // as the dialog gets them; empty: no dialog
        QTest::addColumn<QVariant>("handedBack");
        QTest::addColumn<QString>("status");
        // One mismatched pair, courses 109 and 209.
        const QByteArray pairs = "{\"mismatches\":[[{\"courseId\":109},{\"courseId\":209}]]}";
        // handedBack holds settledPairs as JSON text; an invalid QVariant closes the dialog
        // without a value.
        const QVariant records = QString::fromStdString(writeJson(settledPairs));
        QTest::newRow("passed check") << fullYear << QStringList() << pairs
                                      << "[[{\"courseId\":109},{\"courseId\":209}]]" << records << "yes";
        QTest::newRow("closed unchecked")
            << fullYear << QStringList() << pairs << "[[{\"courseId\":109},{\"courseId\":209}]]" << QVariant()
            << "no";
        // A 409 without mismatches still opens the dialog, which receives the text null.
        QTest::newRow("refusal without pairs")
            << fullYear << QStringList() << QByteArray("{}") << "null" << QVariant() << "no";
        // Without a partner there is nothing to check against, so no dialog opens and the status
        // is no.
        QTest::newRow("partner never set")
            << plainSemester << QStringList() << pairs << "" << QVariant() << "no";
        // Switching on without choosing a partner counts the same as a partner never set.
        QTest::newRow("partner left empty") << plainSemester << QStringList{u"switch:on"_s, u"name:Jahr"_s}
                                            << pairs << "" << QVariant() << "no";
    }
    void refusalOpensTheDialog() {
        QFETCH(QString, record);
        QFETCH(QStringList, steps);
        QFETCH(QByteArray, answer);
        QFETCH(QString, mismatches);
        QFETCH(QVariant, handedBack);
        PageFixture f(PageFixture::ScriptedServer);
        f.scripted.setAnswer({.status = 409, .body = answer});
        EditSemesterPage page(f, route(record));
        for (const QString &step : steps)
            act(page, f.router, step);
        // The save is started but not awaited, so the test can inspect the dialog while the save
        // is suspended on it.
        RunningSave save(page.model);
        const std::optional<QModelIndex> dialog = save.dialog(f.router);
        QCOMPARE(dialog.has_value(), !mismatches.isEmpty());
        if (dialog) {
            // Besides the pairs, the dialog is given the names of both halves: the first semester
            // and the partner from the full-year record.
            const QVariantMap properties = dialog->data(VTRouter::PropertiesRole).toMap();
            QCOMPARE(properties.value(u"mismatches"_s).toString(), mismatches);
            QCOMPARE(properties.value(u"semester1Name"_s).toString(), u"FS 2026"_s);
            QCOMPARE(properties.value(u"semester2Name"_s).toString(), u"HS 2025/26"_s);
            // The save waits for the dialog.
            QVERIFY(!save.done);
            // Closing the entry with a value is the dialog handing back settled pairs; the save
            // then resumes with them.
            f.router.closeEntry(dialog->data(VTRouter::EntryIdRole).toInt(), handedBack);
        }
        // QTRY_VERIFY runs the event loop until the resumed save finishes.
        QTRY_VERIFY(save.done);
        // Every row ends with the same refusal notice, even the row where pairs came back.
        QCOMPARE(f.notices, QStringList{u"Die beiden Semester sind noch nicht kompatibel"_s});
        QCOMPARE(f.snackBars.backgroundColor(), QColor::fromRgba(0x65C96F46));
        QTEST(page.model.compatibilityStatus(), "status");
        // Returned pairs become the model's courseWeights; without them courseWeights is a null
        // Json.
        QCOMPARE_JSON(page.model.courseWeights(), handedBack.isValid() ? settledPairs : Json());
    }

    void saveOutcomes_data() {
        // noticeColor is only compared when a notice is expected, so the success row carries 0.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QRgb>("noticeColor");
        QTest::addColumn<QStringList>("events");
        const QStringList tapped{u"EDIT_SEMESTER_KOMPATIBILITT_BERPRFEN_BTN"_s, u"Button_backend_call"_s};
        // An accepted save updates page state, blocks actions, refetches the semester list into
        // app state and only then navigates to /semesterNew.
        QTest::newRow("saved: the semester list")
            << "" << u"/semesterNew"_s << "" << QRgb(0)
            << (tapped + QStringList{u"Button_update_page_state"_s, u"Button_action_block"_s,
                                     u"fetchSemester_backend_call"_s, u"fetchSemester_update_app_state"_s,
                                     u"Button_navigate_to"_s});
        // Both failures end on the error snack bar, and the router stays at /.
        const QStringList failed = tapped + QStringList{u"Button_show_snack_bar"_s};
        QTest::newRow("server error")
            << "500" << u"/"_s << "Es ist ein Fehler aufgetreten" << QRgb(0xFFE65454) << failed;
        QTest::newRow("no connection")
            << "drop" << u"/"_s << "Es ist ein Fehler aufgetreten" << QRgb(0xFFE65454) << failed;
    }
    void saveOutcomes() {
        QFETCH(QString, fault);
        QFETCH(QString, location);
        QFETCH(QString, notice);
        QFETCH(QRgb, noticeColor);
        QFETCH(QStringList, events);
        PageFixture f;
        QVERIFY(signInDemoStudent(f.context().backend, f.state));
        // A plain semester record named after the server's second semester, so no full-year
        // pairing is involved.
        const Json record{
            {"info", {{"periodName", f.server.state().semesters.at(1).at("name")}, {"isFullYear", false}}}};
        EditSemesterPage page(f, Json{{"semester", record}});
        if (fault == u"drop"_s)
            f.fault(u"/api/semester/edit"_s, Fault{.drop = true});
        else if (!fault.isEmpty())
            f.fault(u"/api/semester/edit"_s, Fault{.status = fault.toInt()});
        f.sink.events.clear();
        f.network.sent.clear();

        // No step is taken, so the save sends the record as it was opened.
        QCoro::waitFor(page.model.saveSemester());

        QCOMPARE(f.router.location(), location);
        QCOMPARE(f.sink.events, events);
        QCOMPARE(f.notices, notice.isEmpty() ? QStringList() : QStringList{notice});
        if (notice.isEmpty()) {
            // The list the page goes to was reloaded first.
            QCOMPARE(f.network.sentTexts(), (QStringList{u"POST /api/semester/edit Bearer"_s,
                                                         u"GET /api/grades/semester Bearer"_s}));
            // The reloaded semester list is stored in app state as an array.
            QVERIFY(f.state.semester().is_array());
            // An accepted save sets the status to yes; a failure leaves it at unknown.
            QCOMPARE(page.model.compatibilityStatus(), u"yes"_s);
        } else {
            QCOMPARE(f.snackBars.backgroundColor(), QColor::fromRgba(noticeColor));
            QCOMPARE(f.snackBars.durationMs(), 2000);
            QCOMPARE(page.model.compatibilityStatus(), u"unknown"_s);
        }
    }

    // A failed reload after the save still leads to the list.
    void savedWithoutAReloadedList() {
        PageFixture f;
        QVERIFY(signInDemoStudent(f.context().backend, f.state));
        // Only the list reload fails, with a 404; the edit itself is accepted.
        f.fault(u"/api/grades/semester"_s, Fault{.status = 404});
        EditSemesterPage page(f, Json{{"semester", parsed(plainSemester)}});
        QCoro::waitFor(page.model.saveSemester());
        QCOMPARE(f.router.location(), u"/semesterNew"_s);
        // The failed reload shows no notice either.
        QVERIFY(f.notices.isEmpty());
    }

    // Parents only read; a page without a usable record has nothing to send.
    void writesNothing_data() {
        QTest::addColumn<bool>("parental");
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("writeDenied");
        QTest::newRow("parental mode") << true << fullYear << true;
        QTest::newRow("opened without a record") << false << "" << false;
        // A number for isFullYear makes the record as unusable as no record: nothing is sent,
        // though access is not denied.
        QTest::newRow("full-year mark not a flag")
            << false << R"({"info":{"periodName":"FS 2026","isFullYear":1}})" << false;
    }
    void writesNothing() {
        QFETCH(bool, parental);
        QFETCH(QString, record);
        QFETCH(bool, writeDenied);
        PageFixture f(PageFixture::ScriptedServer);
        f.state.setIsParentalMode(parental);
        EditSemesterPage page(f, route(record));
        QCOMPARE(page.model.accessDenied(), writeDenied);
        // saveSemester returns without a request, a notice or navigation.
        QCoro::waitFor(page.model.saveSemester());
        QCOMPARE(f.scripted.requests().size(), 0);
        QVERIFY(f.notices.isEmpty());
        QCOMPARE(f.router.location(), u"/"_s);
    }
};

// QTEST_MAIN supplies main for this class; the moc include adds the meta-object code for the
// Q_OBJECT class defined here.
QTEST_MAIN(TestEditSemester)
#include "tst_edit_semester.moc"
