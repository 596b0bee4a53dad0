/*
 * Checks GradesCopyModel against the grades test fixture. Each test builds a GradesFixture, gives
 * its context to a fresh model and runs the model's coroutines to completion with run. It then
 * compares the notices, logged events and busy-flag values the fixture recorded. refreshNotices
 * drives refreshAction in compact and wide form, with the grades and token renewal endpoints
 * either working or both answering 500. summaryAndDeniedAccess reads the summary getters from a
 * stored grade record, then runs the first load against a server that denies the grades area.
 */
#include "grades_test_fixture.h"
#include "pages/grades/grades_copy/grades_copy_model.h"

#include <QCoro/QCoroTask>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Blocks until the coroutine finishes, with QCoro::waitFor running an event loop meanwhile, so
// each slot reads as plain sequential code and gets the task's value back directly.
template <typename T> T run(QCoro::Task<T> task) {
    return QCoro::waitFor(std::move(task));
}

} // namespace

class TestGradesCopyModel : public QObject {
    Q_OBJECT

private slots:
    void refreshNotices_data() {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QStringList>("notices");
        const QString updated = u"Noten aktualisiert!|#4c02fff4|4000"_s;
        const QString reloading = u"Neu Laden...|#5cff5100|2000"_s;
        // The compact button adds a second notice after the load's own: a shorter success notice,
        // or a failure notice whose text has no exclamation mark. The wide rows show only the
        // load's notice.
        QTest::newRow("compact, stored")
            << true << false << QStringList{updated, u"Noten aktualisiert|#4c02fff4|1400"_s};
        QTest::newRow("compact, failed")
            << true << true << QStringList{reloading, u"Fehlgeschlagen|#4cce035f|4000"_s};
        QTest::newRow("wide, stored") << false << false << QStringList{updated};
        QTest::newRow("wide, failed") << false << true << QStringList{reloading};
    }
    // Its loads leave the store's busy flag alone; the compact button adds its own notice.
    void refreshNotices() {
        QFETCH(bool, compact);
        QFETCH(bool, fails);
        GradesFixture f;
        if (fails) {
            // Both the grades path and the renewal path fail, so a token renewal cannot rescue the
            // load.
            f.page.fault(u"/api/grades"_s, Fault{.status = 500});
            f.page.fault(u"/api/token/refresh"_s, Fault{.status = 500});
        }
        GradesCopyModel model;
        model.setContext(f.context);
        model.setTokenRenewal(renewalOver(f.context));
        QCOMPARE(run(model.refreshAction(compact)), !fails);
        QTEST(f.drainNotices(), "notices");
        // refreshingSeen holds every busy-flag value the fixture observed; no true among them
        // means no load set the flag.
        QVERIFY(!f.refreshingSeen.contains(true));
        QCOMPARE(f.page.sink.events.contains(u"fetchGrades_backend_call"_s), true);
    }

    void summaryAndDeniedAccess() {
        GradesFixture f;
        f.page.server.state().deniedAreas.insert(u"grades"_s);
        // A negative plus points value and an insufficient average: the getters turn 4.0 into the
        // text 4.0 and -1 into -1, and pick the colours compared below.
        f.page.state.setGradeInfo(Json::parse(R"({"periodName":"FS 2026","average":4.0,"plusPoints":-1,
            "isAverageEnough":false})"));
        GradesCopyModel model;
        model.setContext(f.context);
        QCOMPARE(model.periodName(), u"FS 2026"_s);
        QCOMPARE(model.average(), u"4.0"_s);
        QCOMPARE(model.averageColor(), QColor::fromRgba(0xFF02FFF4));
        QCOMPARE(model.plusPoints(), u"-1"_s);
        QCOMPARE(model.plusPointsColor(), QColor::fromRgba(0xFFCE035F));
        QVERIFY(run(model.firstLoad()));
        // A denied area shows up as lost access with no notice at all.
        QVERIFY(!model.hasGradeAccess());
        QVERIFY(f.drainNotices().isEmpty());
        // Only the first three logged events are compared, so events logged after the block do not
        // affect the test.
        QCOMPARE(f.page.sink.events.mid(0, 3),
                 (QStringList{u"screen_view"_s, u"GRADES_COPY_GradesCopy_ON_INIT_STATE"_s,
                              u"GradesCopy_action_block"_s}));
    }
};

QTEST_GUILESS_MAIN(TestGradesCopyModel)
#include "tst_grades_copy_model.moc"
