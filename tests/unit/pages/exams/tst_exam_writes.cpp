// The exam writes and the chain that follows them, against the local backend and its faults.
#include "add_exam_model.h"
#include "exam_test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The four ways the backend can behave after the exam write; each data row picks one, and prepare
// sets it up.
enum class Road { Accepted, WriteFails, ReloadFailsOnce, RenewalFails };

// Makes the backend take the given road after the write.
void prepare(PageFixture &f, Road road, bool &refused) {
    // Accepted leaves the backend alone. WriteFails answers the write with 500. ReloadFailsOnce
    // works through a send hook. RenewalFails answers both the semester reload and the token
    // renewal with 500. The hook captures refused and f by reference, so the caller's variables
    // must outlive every request the save sends.
    switch (road) {
    case Road::Accepted:
        break;
    case Road::WriteFails:
        f.fault(u"/api/exam"_s, Fault{.status = 500});
        break;
    case Road::ReloadFailsOnce:
        // The first reload is refused; from the renewal on the backend answers again.
        f.network.onSend = [&f, &refused](const SentRequest &request) {
            // The fault is set while the reload is being sent, so that same reload gets the 401.
            // The refused flag stops any later reload from being faulted again.
            if (request.path == u"/api/grades/semester"_s && !refused) {
                f.server.faults().set(request.path, Fault{.status = 401});
                refused = true;
            } else if (request.path == u"/api/token/refresh"_s) {
                // Clearing all server faults at the renewal lets the second reload succeed. This
                // is what gives the four-request order exam, reload, renew, reload.
                f.server.faults().clear();
            }
        };
        break;
    case Road::RenewalFails:
        f.fault(u"/api/grades/semester"_s, Fault{.status = 500});
        f.fault(u"/api/token/refresh"_s, Fault{.status = 500});
        break;
    }
}

// The route carries the first backend course's id. isSemester is added only for a valid variant,
// so an invalid QVariant tests the case where the key is absent.
Json addRoute(PageFixture &f, const QVariant &isSemester) {
    Json route{{"courseId", firstBackendCourse(f).at("courseId")}};
    if (isSemester.isValid())
        route["isSemester"] = isSemester.toBool();
    return route;
}

} // namespace

// Needed so that QTest::addColumn<Road> and QFETCH can store the enum in a QVariant.
Q_DECLARE_METATYPE(Road)

class TestExamWrites : public QObject {
    Q_OBJECT

private slots:
    // Only the last notice's colour and duration are compared, so in the renewal rows 1400 and
    // 4000 belong to the final notice. requests lists the sent texts in order, with Bearer marking
    // authorised calls. Rows with no notice carry a default QColor and 0, which are never
    // compared.
    void saveRunsTheChain_data() {
        QTest::addColumn<QVariant>("isSemester");
        QTest::addColumn<Road>("road");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("durationMs");
        QTest::addColumn<QStringList>("requests");
        // "/" is where the fixture stands before the save, so a row that expects it expects no
        // navigation.
        const QString stays = u"/"_s;
        const QString exam = u"POST /api/exam Bearer"_s;
        const QString reload = u"GET /api/grades/semester Bearer"_s;
        const QString renew = u"POST /api/token/refresh"_s;
        QTest::newRow("current semester: the grades tab at once")
            << QVariant(false) << Road::Accepted << u"/grades"_s << QStringList() << QColor() << 0
            << QStringList{exam};
        QTest::newRow("no semester flag counts as the current semester")
            << QVariant() << Road::Accepted << u"/grades"_s << QStringList() << QColor() << 0
            << QStringList{exam};
        QTest::newRow("refused write")
            << QVariant(false) << Road::WriteFails << stays << QStringList{u"Fehlgeschlagen"_s}
            << QColor::fromRgba(0xFFE65454) << 4000 << QStringList{exam};
        QTest::newRow("refused write of a past semester: no reload")
            << QVariant(true) << Road::WriteFails << stays << QStringList{u"Fehlgeschlagen"_s}
            << QColor::fromRgba(0xFFE65454) << 4000 << QStringList{exam};
        // For a past semester, an accepted write is followed by a semester reload and a move to
        // /semesterNew.
        QTest::newRow("past semester reloaded")
            << QVariant(true) << Road::Accepted << u"/semesterNew"_s
            << QStringList{u"Semester aktualisiert!"_s} << QColor::fromRgba(0x4C02FFF4) << 4000
            << QStringList{exam, reload};
        QTest::newRow("reload fails, renewal and second reload succeed")
            << QVariant(true) << Road::ReloadFailsOnce << u"/semesterNew"_s
            << QStringList{u"Neu Laden..."_s, u"Semester aktualisiert!"_s} << QColor::fromRgba(0x4C02FFF4)
            << 1400 << QStringList{exam, reload, renew, reload};
        // The renewal is sent without Bearer. Once it fails, the chain ends after three requests,
        // but the page still moves to /semesterNew.
        QTest::newRow("renewal fails: no second reload, the page leaves with the notice")
            << QVariant(true) << Road::RenewalFails << u"/semesterNew"_s
            << QStringList{u"Neu Laden..."_s, u"Fehlgeschlagen"_s} << QColor::fromRgba(0x4CCE035F) << 4000
            << QStringList{exam, reload, renew};
    }

    void saveRunsTheChain() {
        QFETCH(QVariant, isSemester);
        QFETCH(Road, road);
        QFETCH(QString, location);
        QFETCH(QStringList, notices);
        QFETCH(QColor, color);
        QFETCH(int, durationMs);
        QFETCH(QStringList, requests);
        PageFixture f;
        // Signing in gives both tokens, so the application's own renewal can run in the
        // ReloadFailsOnce and RenewalFails rows.
        QVERIFY(signInWithRenewal(f));
        ExamPage<AddExamModel> page(f, addRoute(f, isSemester));
        page.model.setTitle(u"Probe"_s);
        page.model.setGrade(u"5.5"_s);
        // Declared here because prepare's hook captures it by reference for the rest of the test.
        bool refused = false;
        prepare(f, road, refused);
        // Sign-in and page setup have already sent requests, and clearing them here leaves only
        // the save's chain to compare.
        f.network.sent.clear();
        // Each notice as it shows; the device-token upload after a renewal adds one of its own.
        QStringList shown;
        QList<QPair<QColor, int>> looks;
        // The device-token notices contain FCM and are skipped, because they come at their own
        // time and would make the list depend on timing.
        QObject::connect(&f.snackBars, &SnackBarService::currentChanged, &f.snackBars, [&] {
            if (!f.snackBars.isShowing() || f.snackBars.text().contains(u"FCM"_s))
                return;
            shown.append(f.snackBars.text());
            looks.append({f.snackBars.backgroundColor(), f.snackBars.durationMs()});
        });

        // waitFor runs the event loop until the whole save chain has finished.
        QCoro::waitFor(page.model.saveAction());
        // The chain has queued its notices; each has its time.
        f.runOutNotices();

        QCOMPARE(shown, notices);
        // Skipped for rows with no notices, since looks is empty and constLast would have no
        // element.
        if (!notices.isEmpty()) {
            QCOMPARE(looks.constLast().first, color);
            QCOMPARE(looks.constLast().second, durationMs);
        }
        QCOMPARE(f.router.location(), location);
        // A renewal also starts the device-token upload, which runs on its own.
        QStringList sent = f.network.sentTexts();
        // The device-token upload starts after a successful sign-in or renewal. It is removed so
        // that only the chain's own requests are compared in order.
        sent.removeAll(u"POST /api/deviceId Bearer"_s);
        QCOMPARE(sent, requests);
        // The form keeps what was typed, whatever the answer.
        QCOMPARE(page.model.title(), u"Probe"_s);
        QCOMPARE(page.model.grade(), u"5.5"_s);
    }

    // The exam is stored once the backend accepted it, whatever the reload after it came to.
    void acceptedWriteIsNeverSentTwice() {
        PageFixture f;
        QVERIFY(signInWithRenewal(f));
        ExamPage<AddExamModel> page(f, addRoute(f, QVariant(true)));
        page.model.setTitle(u"Probe"_s);
        bool refused = false;
        prepare(f, Road::RenewalFails, refused);
        // Counted before the saves, so the check below proves that exactly one exam was added.
        const qsizetype examsBefore = firstBackendCourse(f).at("grades").size();
        f.network.sent.clear();

        // Both saves are started before either is awaited, so the second one begins while the
        // first is still in flight. A third save follows once both are done.
        QCoro::Task<> first = page.model.saveAction();
        QCoro::Task<> second = page.model.saveAction();
        QCoro::waitFor(std::move(first));
        QCoro::waitFor(std::move(second));
        QCoro::waitFor(page.model.saveAction());

        QCOMPARE(f.network.sentTexts(u"/api/exam"_s), QStringList{u"POST /api/exam Bearer"_s});
        QCOMPARE(qsizetype(firstBackendCourse(f).at("grades").size()), examsBefore + 1);
    }

    // The scripted server answers every request with 500, so no sign-in is needed, and both saves
    // reach /api/exam.
    void refusedWriteSendsTheSameBodyAgain() {
        PageFixture f(PageFixture::ScriptedServer);
        f.scripted.setAnswer({.status = 500});
        ExamPage<AddExamModel> page(f, Json{{"courseId", 7}, {"isSemester", false}});
        page.model.setTitle(u"Vortrag \"Kafka\""_s);
        page.model.setGrade(u".5"_s);
        page.model.setWeight(u"2."_s);
        page.model.setNotes(u"Zeile 1\nZeile 2"_s);
        QCoro::waitFor(page.model.saveAction());
        QCoro::waitFor(page.model.saveAction());
        // Both writes are recorded, and the second must carry exactly the same body as the first.
        const QList<Json> bodies = scriptedBodies(f, "/api/exam");
        QCOMPARE(bodies.size(), 2);
        QCOMPARE_JSON(bodies.at(0), bodies.at(1));
        // The exact bytes fix the key order, the escaping of the quotes and the newline, and the
        // grade and weight sent as the strings that were typed.
        QCOMPARE(f.scripted.requests().at(0).body,
                 QByteArray("{\"title\":\"Vortrag \\\"Kafka\\\"\",\"courseId\":7,\"value\":\".5\","
                            "\"weight\":\"2.\",\"isStroked\":true,\"notes\":\"Zeile 1\\nZeile 2\","
                            "\"date\":\"null\"}"));
        // After a refused write the page does not navigate.
        QCOMPARE(f.router.location(), u"/"_s);
    }

    // The backend keeps what was typed and the day that was picked (in its own ISO form).
    void acceptedAddArrivesUnchanged() {
        PageFixture f;
        QVERIFY(signInWithRenewal(f));
        const Json course = firstBackendCourse(f);
        ExamPage<AddExamModel> page(f, Json{{"courseId", course.at("courseId")}, {"isSemester", false}});
        page.model.setTitle(u"Vortrag \"Kafka\""_s);
        page.model.setNotes(u"Zeile 1\nZeile 2"_s);
        page.model.setCounts(false);
        // The date picker opens a router entry. Closing that entry with a text completes the pick
        // task, which is why the task is awaited only after closeEntry.
        QCoro::Task<> picking = page.model.pickDateAction();
        f.router.closeEntry(topEntryId(f.router), u"12/24/2026"_s);
        QCoro::waitFor(std::move(picking));
        QCOMPARE(page.model.dateText(), u"12/24/2026"_s);
        QCoro::waitFor(page.model.saveAction());

        // back() is the last grade in the course, which is the one just added.
        const Json stored = firstBackendCourse(f).at("grades").back();
        QCOMPARE_JSON(stored.at("title"), "Vortrag \"Kafka\"");
        QCOMPARE_JSON(stored.at("notes"), "Zeile 1\nZeile 2");
        QCOMPARE_JSON(stored.at("date"), "2026-12-24");
        // setCounts(false) is stored as isGradeStroked true.
        QCOMPARE_JSON(stored.at("isGradeStroked"), true);
        QCOMPARE(f.router.location(), u"/grades"_s);
    }

    // The answer still reaches the store; the closed page shows and opens nothing.
    void pageClosedDuringTheWrite() {
        PageFixture f;
        QVERIFY(signInWithRenewal(f));
        // The 200 ms delay keeps the write in flight while the page is destroyed.
        f.fault(u"/api/exam"_s, Fault{.delay = std::chrono::milliseconds(200)});
        auto page = std::make_unique<ExamPage<AddExamModel>>(f, addRoute(f, QVariant(true)));
        QCoro::Task<> saving = page->model.saveAction();
        // Destroying the page and its model while the save task is still running is the case under
        // test. The task is then driven to its end regardless.
        page.reset();
        QCoro::waitFor(std::move(saving));
        // The store still gets a semester array, while no notice is queued and the location stays
        // at "/".
        QVERIFY(f.state.semester().is_array());
        QVERIFY(f.notices.isEmpty());
        QCOMPARE(f.router.location(), u"/"_s);
    }
};

QTEST_MAIN(TestExamWrites)
#include "tst_exam_writes.moc"
