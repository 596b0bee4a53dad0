/*
 * Tests SemesterNewModel and the free function semesterCard. semesterCard turns one stored
 * semester record into a card's name, current flag, badges and figures. SemesterFixture signs the
 * demo student in over the local backend, seeds the store with storedBefore and records each snack
 * bar as it shows; only then does it give the model the context, so the model starts from the
 * seeded list. load runs the model's load to completion, then dismisses notices one by one so
 * every queued notice gets recorded. The tests then read requests, notices, route, events and the
 * filtered cards.
 */
#include "badge_texts.h"
#include "demo_student.h"
#include "page_fixture.h"
#include "semester_new_model.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The semester list endpoint; the fault switches, the request count and the Bearer check all key
// on it.
const char *const semesterPath = "/api/grades/semester";

// A list the page shows before its load; a failed load must leave it.
const Json storedBefore = Json::parse(R"([{"info":{"periodName":"Frühling 2026","isCurrent":true}}])");

Json record(const char *text) {
    return Json::parse(text);
}

// Names of the cards the search filter lets through, in shown order.
QStringList cardNames(const SemesterSearchFilter &cards) {
    QStringList names;
    for (int row = 0; row < cards.rowCount(); ++row)
        names << cards.index(row, 0).data(SemesterCardsModel::NameRole).toString();
    return names;
}

// Flattens each figure map to label=value@#AARRGGBB, so whole figure lists compare as texts.
QStringList figureTexts(const QVariantList &figures) {
    QStringList texts;
    for (const QVariant &figure : figures)
        texts << figure.toMap().value(u"label"_s).toString() + u'=' +
                     figure.toMap().value(u"value"_s).toString() + u'@' +
                     figure.toMap().value(u"color"_s).value<QColor>().name(QColor::HexArgb);
    return texts;
}

// The page over the local backend, signed in as the demo student with a working refresh token.
struct SemesterFixture {
    SemesterFixture() {
        signInDemoStudent(page.context().backend, page.state, true);
        page.state.setSemester(storedBefore);
        // Runs on each change of the current snack bar, and records only while one is showing;
        // emptying the queue adds nothing.
        QObject::connect(&page.snackBars, &SnackBarService::currentChanged, &page.snackBars, [this] {
            if (page.snackBars.isShowing())
                shown << page.snackBars.text() + u'@' + QString::number(page.snackBars.durationMs());
        });
        // The context is set last, after the sign-in and after the store holds storedBefore.
        model.setContext(page.context());
    }
    // Runs the load on opening and lets the notice queue run out without waiting for it.
    bool load() {
        const bool stored = QCoro::waitFor(model.load());
        // Each dismissal advances the queue, and the handler records the next notice. So every
        // queued notice is in shown before load returns.
        while (page.snackBars.isShowing())
            page.snackBars.dismiss();
        return stored;
    }
    // The notices of the page itself, without those of the token renewal.
    QStringList pageNotices() const {
        QStringList notices;
        for (const QString &notice : shown)
            if (notice.startsWith(u"Semester aktualisiert!"_s) || notice.startsWith(u"Fehlgeschlagen"_s))
                notices << notice;
        return notices;
    }
    qsizetype semesterRequests() const {
        return page.network.sentTexts(QString::fromLatin1(semesterPath)).size();
    }

    // Declared before the model, so it is destroyed after it; the testers come after the model
    // because they take its cards when constructed.
    PageFixture page;
    SemesterNewModel model;
    // The filter proxy and its source model are each checked for consistency.
    QAbstractItemModelTester cardsTester{model.cards(),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester sourceTester{model.cards()->sourceModel(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest};
    QStringList shown; // "text@duration", in order
};

} // namespace

class TestSemesterNew : public QObject {
    Q_OBJECT

private slots:
    void loadOutcomes_data() {
        QTest::addColumn<QByteArray>("semesterFault"); // a fault switch of the semester list, or none
        QTest::addColumn<bool>("expiredToken");
        QTest::addColumn<int>("renewalStatus"); // the token renewal's answer, 0: as the backend gives it
        QTest::addColumn<bool>("renewalMends"); // the fault ends once the token was renewed
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<QString>("location");
        const QString here = u"/"_s;
        // A direct success shows its notice for 4000 ms; a success after a token renewal shows it
        // for 1400.
        QTest::newRow("2xx") << QByteArray() << false << 0 << false << true << 1
                             << QStringList{u"Semester aktualisiert!@4000"_s} << here;
        // A malformed 200 is retried once after a renewal and then fails, leaving the seeded list.
        QTest::newRow("2xx without a list: the stored list stays")
            << QByteArray(R"({"malformed":true})") << false << 0 << false << false << 2
            << QStringList{u"Fehlgeschlagen@4000"_s} << here;
        QTest::newRow("401, renewal, 2xx") << QByteArray() << true << 0 << false << true << 2
                                           << QStringList{u"Semester aktualisiert!@1400"_s} << here;
        // renewalMends clears the 500 fault once the renewal has been answered, so the repeat
        // succeeds.
        QTest::newRow("500, renewal, 2xx") << QByteArray(R"({"status":500})") << false << 0 << true << true
                                           << 2 << QStringList{u"Semester aktualisiert!@1400"_s} << here;
        QTest::newRow("500, renewal, 500") << QByteArray(R"({"status":500})") << false << 0 << false << false
                                           << 2 << QStringList{u"Fehlgeschlagen@4000"_s} << here;
        // When the renewal itself fails, the semester request is not repeated.
        QTest::newRow("500, renewal fails: no repeat")
            << QByteArray(R"({"status":500})") << false << 500 << false << false << 1
            << QStringList{u"Fehlgeschlagen@4000"_s} << here;
        // A 401 from the renewal moves the route to /login, after a single semester request.
        QTest::newRow("401, renewal refused: sign-in opens")
            << QByteArray() << true << 401 << false << false << 1 << QStringList{u"Fehlgeschlagen@4000"_s}
            << u"/login"_s;
        QTest::newRow("no connection, renewal, no connection")
            << QByteArray(R"({"drop":true})") << false << 0 << false << false << 2
            << QStringList{u"Fehlgeschlagen@4000"_s} << here;
    }
    void loadOutcomes() {
        QFETCH(QByteArray, semesterFault);
        QFETCH(bool, expiredToken);
        QFETCH(int, renewalStatus);
        QFETCH(bool, renewalMends);
        QFETCH(bool, stored);
        SemesterFixture f;
        // Fault::fromJson reads the fault switches from the row's JSON text.
        if (!semesterFault.isEmpty())
            f.page.fault(QString::fromLatin1(semesterPath),
                         *Fault::fromJson(Json::parse(semesterFault.toStdString())));
        if (expiredToken)
            f.page.server.tokens().expireAll();
        if (renewalStatus != 0)
            f.page.fault(u"/api/token/refresh"_s, Fault{.status = renewalStatus});
        if (renewalMends)
            QObject::connect(&f.page.server, &DevBackend::answered, &f.page.server,
                             [&f](const QString &path) {
                                 if (path == u"/api/token/refresh"_s)
                                     f.page.server.faults().clear();
                             });

        QCOMPARE(f.load(), stored);

        QTEST(int(f.semesterRequests()), "requests");
        QTEST(f.pageNotices(), "notices");
        QTEST(f.page.router.location().section(u'?', 0, 0), "location");
        // Every semester request, the repeat included, uses the Bearer scheme.
        for (const SentRequest &request : f.page.network.sent)
            if (request.path == QString::fromLatin1(semesterPath))
                QVERIFY(request.authorization.startsWith("Bearer "));
        const Json list = f.page.state.semester();
        if (stored) {
            QVERIFY(list.is_array());
            // A stored answer must differ from the seeded list; a failure must leave the list
            // equal to it.
            QCOMPARE_NE(list, storedBefore);
        } else {
            QCOMPARE_JSON(list, storedBefore);
        }
        // After any outcome the cards follow the store, one card per list entry.
        QCOMPARE(f.model.cards()->rowCount(), int(list.size()));
    }

    void loadLogsItsSteps() {
        SemesterFixture f;
        f.page.fault(QString::fromLatin1(semesterPath), Fault{.status = 500});
        f.page.fault(u"/api/token/refresh"_s, Fault{.status = 500});
        f.load();
        // With both paths at 500, no store step is logged, and the request is not repeated after
        // the failed renewal.
        QCOMPARE(f.page.sink.events,
                 (QStringList{u"SEMESTER_NEW_SemesterNew_ON_INIT_STATE"_s, u"SemesterNew_action_block"_s,
                              u"fetchSemester_backend_call"_s, u"SemesterNew_action_block"_s,
                              u"RefreshToken_action_block"_s, u"RefreshTokenOnce_show_snack_bar"_s,
                              u"RefreshTokenOnce_backend_call"_s, u"SemesterNew_show_snack_bar"_s}));
        // The second load, on a clean backend, logs its store step before its notice.
        f.page.server.faults().clear();
        f.page.sink.events.clear();
        f.load();
        QCOMPARE(f.page.sink.events,
                 (QStringList{u"SEMESTER_NEW_SemesterNew_ON_INIT_STATE"_s, u"SemesterNew_action_block"_s,
                              u"fetchSemester_backend_call"_s, u"fetchSemester_update_app_state"_s,
                              u"SemesterNew_show_snack_bar"_s}));
    }

    // The parent's session asks for the semesters with the student's scheme all the same.
    void parentAsksWithBearer() {
        SemesterFixture f;
        f.page.state.setIsParentalMode(true);
        f.load();
        // value(0) gives an empty text if no request was sent, which fails the comparison.
        QCOMPARE(f.page.network.sentTexts(QString::fromLatin1(semesterPath)).value(0),
                 u"GET /api/grades/semester Bearer"_s);
    }

    // A notice that falls due after the page closed is not shown; the answer is still stored.
    void closedPageShowsNoNotice() {
        SemesterFixture f;
        // A 50 ms delay keeps the answer outstanding long enough to destroy the model first.
        f.page.fault(QString::fromLatin1(semesterPath), Fault{.delay = std::chrono::milliseconds(50)});
        // A separate model, so the fixture's own model never loads here.
        auto model = std::make_unique<SemesterNewModel>();
        model->setContext(f.page.context());
        QCoro::Task<bool> load = model->load();
        // The model is destroyed while its load is pending; the task itself is kept and still runs
        // to its end.
        model.reset();
        QVERIFY(QCoro::waitFor(std::move(load)));
        QVERIFY(f.shown.isEmpty());
        QCOMPARE_NE(f.page.state.semester(), storedBefore);
    }

    void card_data() {
        QTest::addColumn<Json>("record");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("current");
        QTest::addColumn<QStringList>("badges");
        QTest::addColumn<QStringList>("figures");
        const QString completed = u"Completed=#ff39d2c0"_s;
        const QString active = u"Aktiv=#4cce035f"_s;
        const QString fullYear = u"Jahrespromotion=#7fc96f46"_s;
        // isCurrent true adds the active badge, and isFullYear true adds the full-year badge;
        // figures show the number or the text null.
        QTest::newRow("current, full year")
            << record(R"({"info":{"periodName":"HS 2025/26","isCurrent":true,"isFullYear":true,
                 "averageCounter":9,"plusPoints":2.5,"isPlusPointsPositive":true,"average":4.0}})")
            << u"HS 2025/26"_s << true << QStringList{active, fullYear}
            << QStringList{u"Fächer=9@#ffffffff"_s, u"Plus Punkte=2.5@#ff02fff4"_s,
                           u"Durchschnitt=4.0@#ffffffff"_s};
        // Without isCurrent the card is completed, and -1 plus points take the other colour.
        QTest::newRow("no isCurrent: completed; isFullYear false")
            << record(R"({"info":{"periodName":"FS 2025","isFullYear":false,"averageCounter":8,
                 "plusPoints":-1,"average":3.75}})")
            << u"FS 2025"_s << false << QStringList{completed}
            << QStringList{u"Fächer=8@#ffffffff"_s, u"Plus Punkte=-1@#ffce035f"_s,
                           u"Durchschnitt=3.75@#ffffffff"_s};
        // A null isCurrent counts as absent, and isFullYear given as the text true adds no badge.
        QTest::newRow("isCurrent null: completed")
            << record(R"({"info":{"periodName":"HS 2024","isCurrent":null,"isFullYear":"true"}})")
            << u"HS 2024"_s << false << QStringList{completed}
            << QStringList{u"Fächer=null@#ffffffff"_s, u"Plus Punkte=null@#ffce035f"_s,
                           u"Durchschnitt=null@#ffffffff"_s};
        // Any value counts here, as do the plus points' flag false and a blank text.
        QTest::newRow("isCurrent false still counts as current")
            << record(R"({"info":{"periodName":"HS 2023","isCurrent":false,"plusPoints":0,
                 "isPlusPointsPositive":" "}})")
            << u"HS 2023"_s << true << QStringList{active}
            << QStringList{u"Fächer=null@#ffffffff"_s, u"Plus Punkte=0@#ff02fff4"_s,
                           u"Durchschnitt=null@#ffffffff"_s};
        // A record without info gives the name null.
        QTest::newRow("no info at all")
            << record(R"({"data":[]})") << u"null"_s << false << QStringList{completed}
            << QStringList{u"Fächer=null@#ffffffff"_s, u"Plus Punkte=null@#ffce035f"_s,
                           u"Durchschnitt=null@#ffffffff"_s};
    }
    void card() {
        QFETCH(Json, record);
        // semesterCard takes one record and needs no fixture.
        const SemesterCard card = semesterCard(record);
        QTEST(card.name, "name");
        QTEST(card.current, "current");
        QTEST(badgeTexts(card.badges), "badges");
        QTEST(figureTexts(card.figures), "figures");
    }

    void tapOpensTheGrades_data() {
        QTest::addColumn<Json>("record");
        QTest::addColumn<QString>("location");
        QTest::addColumn<Json>("arguments");
        const Json past = record(R"({"info":{"periodName":"FS 2025","periodId":77},"data":[]})");
        const Json current = record(R"({"info":{"periodName":"HS 2025","isCurrent":true}})");
        // A past semester opens the grades route in semester mode, carrying the whole record.
        QTest::newRow("past semester: semester mode")
            << past << u"/grades"_s << Json{{"isSemester", true}, {"semesterCourses", past}};
        // The current semester opens the same route as the plain tab, with semesterCourses null.
        QTest::newRow("current semester: the plain tab")
            << current << u"/grades"_s << Json{{"isSemester", false}, {"semesterCourses", nullptr}};
    }
    void tapOpensTheGrades() {
        QFETCH(Json, record);
        QFETCH(QString, location);
        QFETCH(Json, arguments);
        SemesterFixture f;
        // Setting the list inside update notifies the model, which rebuilds its cards.
        f.page.state.update([&] { f.page.state.setSemester(Json::array({record})); });
        // Clears the sign-in and seeding events, so only the tap's events remain.
        f.page.sink.events.clear();
        f.model.openSemester(0);
        QCOMPARE(f.page.sink.events,
                 (QStringList{u"SEMESTER_NEW_Container_4zm4izna_ON_TAP"_s, u"Container_navigate_to"_s}));
        QCOMPARE(f.page.router.location().section(u'?', 0, 0), location);
        // The route reads absent parameters as its defaults.
        QCOMPARE_JSON(f.page.pageArguments(), arguments);
    }

    void gearOpensTheEditor() {
        SemesterFixture f;
        const Json semester =
            record(R"({"info":{"periodName":"FS 2025","isFullYear":false},"semesterList":[]})");
        f.page.state.update([&] { f.page.state.setSemester(Json::array({semester})); });
        f.page.sink.events.clear();
        f.model.editSemester(0);
        QCOMPARE(f.page.sink.events,
                 (QStringList{u"SEMESTER_NEW_PAGE_Icon_028d8g2n_ON_TAP"_s, u"Icon_navigate_to"_s}));
        QCOMPARE(f.page.router.location().section(u'?', 0, 0), u"/editSemester"_s);
        // The editor receives the whole record, semesterList included.
        QCOMPARE_JSON(f.page.pageArguments(), Json({{"semester", semester}}));
    }

    // The search only hides cards: the stored list stays whole, and a tap on a shown card opens
    // that card's semester.
    void searchFiltersTheShownCards() {
        SemesterFixture f;
        const Json list = Json::parse(R"([{"info":{"periodName":"herbst 2025"}},
            {"info":{"periodName":"Frühling 2025","isCurrent":true}},{"info":{"periodName":"Herbst 2024"}}])");
        f.page.state.update([&] { f.page.state.setSemester(list); });
        SemesterSearchFilter &cards = *f.model.cards();
        const QStringList all{u"herbst 2025"_s, u"Frühling 2025"_s, u"Herbst 2024"_s};
        QCOMPARE(cardNames(cards), all);

        f.model.setSearchText(u"HERBST"_s);
        QCOMPARE(cardNames(cards), (QStringList{u"herbst 2025"_s, u"Herbst 2024"_s}));
        // Row 1 of the filtered cards is Herbst 2024, entry 2 of the stored list, and that entry's
        // record is what gets passed on.
        f.model.openSemester(1);
        QCOMPARE(writeJson(f.page.pageArguments().at("semesterCourses")), writeJson(list.at(2)));

        f.model.setSearchText(u"Winter"_s);
        // No match leaves no cards, but the store keeps the whole list.
        QCOMPARE(cards.rowCount(), 0);
        QCOMPARE_JSON(f.page.state.semester(), list);

        // An empty search shows every card again.
        f.model.setSearchText(QString());
        QCOMPARE(cardNames(cards), all);
        QCOMPARE_JSON(f.page.state.semester(), list);
    }

    // A store change while a search is typed shows the new list, filtered the same way.
    void storeChangeKeepsTheSearch() {
        SemesterFixture f;
        // 2026 matches only the seeded Frühling 2026.
        f.model.setSearchText(u"2026"_s);
        QCOMPARE(cardNames(*f.model.cards()), QStringList{u"Frühling 2026"_s});
        f.page.state.update([&] {
            f.page.state.setSemester(
                Json::parse(R"([{"info":{"periodName":"HS 2026"}},{"info":{"periodName":"FS 2025"}}])"));
        });
        // Of the new list, only HS 2026 passes the kept search.
        QCOMPARE(cardNames(*f.model.cards()), QStringList{u"HS 2026"_s});
        // A null value in place of a list gives no cards.
        f.page.state.update([&] { f.page.state.setSemester(Json()); });
        QCOMPARE(f.model.cards()->rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSemesterNew)
#include "tst_semester_new.moc"
