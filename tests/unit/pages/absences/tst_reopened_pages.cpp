// A page closed while its load runs, and opened again: the closed page's answer, stored after the
// new page's own load failed, shows on the new page.
#include "absences_model.h"
#include "app_state.h"
#include "load_test_support.h"
#include "news_model.h"

#include <QCoro/QCoroTask>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Chooses which page model open() builds; it is declared as a metatype below so test rows can
// carry it.
enum class Page { Absences, News };

// One page over the fixture, its load and the rows it shows.
struct OpenedPage {
    // Owns the page; resetting it destroys the page while its load may still be running.
    std::unique_ptr<PageModel> model;
    // Starts the page's own load, so the test body runs the same steps for either page.
    std::function<QCoro::Task<LoadOutcome>()> load;
    std::function<int()> shownRows;
};

OpenedPage open(Page page, PageFixture &fixture) {
    OpenedPage opened;
    if (page == Page::Absences) {
        auto model = std::make_unique<AbsencesModel>();
        // The raw pointer is taken before the move because model is empty afterwards; the lambdas
        // stay valid only while opened.model holds the object.
        AbsencesModel *m = model.get();
        opened.load = [m] { return m->loadAbsences(); };
        opened.shownRows = [m] { return m->absences()->rowCount(); };
        opened.model = std::move(model);
    } else {
        auto model = std::make_unique<NewsModel>();
        NewsModel *m = model.get();
        opened.load = [m] { return m->loadNews(); };
        opened.shownRows = [m] { return m->entries()->rowCount(); };
        opened.model = std::move(model);
    }
    opened.model->setContext(fixture.context());
    return opened;
}

} // namespace

Q_DECLARE_METATYPE(Page)

class TestReopenedPages : public QObject {
    Q_OBJECT

private slots:
    void closedPagesAnswerShowsOnTheNewPage_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("answeredRows"); // the local backend's sample data
        QTest::newRow("absences") << Page::Absences << u"/api/absences"_s << 3;
        QTest::newRow("news") << Page::News << u"/api/news"_s << 5;
    }

    void closedPagesAnswerShowsOnTheNewPage() {
        QFETCH(Page, page);
        QFETCH(QString, path);
        QFETCH(int, answeredRows);
        PageFixture fixture;
        signInWithRefreshToken(fixture);
        // Both stores get one old row, so the new page shows 1 row until the closed page's answer
        // lands.
        const Json one = Json::parse(R"([{"Kurs_Anlass":"alt","title":"alt"}])");
        fixture.state.setAbsences(one);
        fixture.state.setNews(one);

        // Holds the first request at the server so the first page's load stays in flight.
        fixture.fault(path, Fault{.hold = true});
        OpenedPage closed = open(page, fixture);
        // The outcome is dropped; the router only serves as the context object of the connection.
        QCoro::connect(closed.load(), &fixture.router, [](LoadOutcome) {});
        // Waits until the server really holds the request before the page is destroyed mid-load.
        QTRY_COMPARE(fixture.server.heldCount(), 1);
        closed.model.reset();

        Fault refused;
        refused.status = 500;
        // Replaces the hold on the same path with a 500 answer for the new page's own request.
        fixture.fault(path, refused);
        const OpenedPage opened = open(page, fixture);
        QCOMPARE(QCoro::waitFor(opened.load()), LoadOutcome::Failed);
        QCOMPARE(opened.shownRows(), 1);

        // Faults are cleared first so the released request gets the sample answer, which fills the
        // new page with 3 absences or 5 news rows.
        fixture.server.faults().clear();
        fixture.server.releaseHeld();
        QTRY_COMPARE(fixture.network.inFlight, 0);
        QCOMPARE(opened.shownRows(), answeredRows);
    }
};

QTEST_GUILESS_MAIN(TestReopenedPages)
#include "tst_reopened_pages.moc"
