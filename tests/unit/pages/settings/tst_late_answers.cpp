// Answers to requests sent before a log-out arrive after it: none of them may store, renew or
// navigate for the next person.
#include "absences_model.h"
#include "actions/shared_actions.h"
#include "app_state_fields.h"
#include "demo_student.h"
#include "log_out.h"
#include "news_model.h"
#include "page_fixture.h"
#include "parental_control_edit_model.h"
#include "started_page.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Each action sends one request on the path its data row names, so the fault set in the test holds
// exactly that request.
enum class Action { AbsencesLoad, NewsLoad, ParentAccountSave, TokenRenewal };

// Starts the action with its page; the page is closed before the log-out.
std::shared_ptr<QObject> start(Action action, PageFixture &f) {
    // Each page's request starts with an empty continuation, so it runs on without the test
    // awaiting it.
    const AppContext context = f.context();
    switch (action) {
    case Action::AbsencesLoad: {
        auto model = std::make_shared<AbsencesModel>();
        model->setContext(context);
        QCoro::connect(model->loadAbsences(), model.get(), [](LoadOutcome) {});
        return model;
    }
    case Action::NewsLoad: {
        auto model = std::make_shared<NewsModel>();
        model->setContext(context);
        QCoro::connect(model->loadNews(), model.get(), [](LoadOutcome) {});
        return model;
    }
    case Action::ParentAccountSave: {
        // A non-empty name is set because an empty name makes saveAccount send nothing.
        auto page = std::make_shared<StartedPage<ParentalControlEditModel>>(f, Json::object());
        page->model.setName(u"Mami"_s);
        QCoro::connect(page->model.saveAccount(), &page->model, [](bool) {});
        // The aliasing pointer points at the model but owns the whole StartedPage, so page.reset()
        // in the test frees the page.
        return std::shared_ptr<QObject>(page, &page->model);
    }
    case Action::TokenRenewal:
        // Token renewal has no page. Its continuation is tied to the router, and nullptr makes the
        // later reset do nothing.
        QCoro::connect(refreshToken(context), &f.router, [](bool) {});
        return nullptr;
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Action)

class TestLateAnswers : public QObject {
    Q_OBJECT

private slots:
    void answerAfterLogOutChangesNothing_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("path");
        QTest::newRow("absences load") << Action::AbsencesLoad << u"/api/absences"_s;
        QTest::newRow("news load") << Action::NewsLoad << u"/api/news"_s;
        QTest::newRow("parent account save") << Action::ParentAccountSave << u"/api/parent/code"_s;
        QTest::newRow("token renewal") << Action::TokenRenewal << u"/api/token/refresh"_s;
    }

    void answerAfterLogOutChangesNothing() {
        QFETCH(Action, action);
        QFETCH(QString, path);
        PageFixture f;
        QVERIFY(signInDemoStudent(f.context().backend, f.state, true));
        // The hold keeps the request on this path at the server, so its answer only comes on
        // releaseHeld.
        f.fault(path, Fault{.hold = true});

        std::shared_ptr<QObject> page = start(action, f);
        // The page is closed and the log-out run only after the one request is actually held.
        QTRY_COMPARE(f.server.heldCount(), 1);
        page.reset();
        QCoro::waitFor(logOut(f.context(), u"SETTINGS2_PAGE_LOG_OUT_BTN_ON_TAP"_s, nullptr));
        // After the log-out, only the held request may still be in flight.
        QTRY_COMPARE(f.network.inFlight, 1); // the held one
        const Json loggedOut = f.storedState();
        const QHash<QString, QString> secrets = f.credentials.secrets;
        const QString location = f.router.location();
        const QByteArray preferences = filesUnder(f.folder.path());
        // A fresh fixture's stored state with the four kept keys copied in is what a log-out
        // should leave behind.
        Json fresh = PageFixture().storedState();
        for (const char *kept : {"previousUser", "previousParentUser", "previousSchool", "isNotFirstStart"})
            fresh[kept] = loggedOut.at(kept);
        QCOMPARE_JSON(loggedOut, fresh);

        // Releasing the held answer must leave the stored state, preference files, secrets and
        // location exactly as the log-out left them.
        f.server.releaseHeld();
        QTRY_COMPARE(f.network.inFlight, 0);
        QCOMPARE_JSON(f.storedState(), fresh);
        QCOMPARE(filesUnder(f.folder.path()), preferences);
        QCOMPARE(f.credentials.secrets, secrets);
        QCOMPARE(f.router.location(), location);
        // Only the renewal row itself sends a refresh request; a late answer must not start
        // another one.
        QCOMPARE(f.network.sentTexts(u"/api/token/refresh"_s).size(), action == Action::TokenRenewal ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestLateAnswers)
#include "tst_late_answers.moc"
