#include "auth/app_state_notifier.h"
#include "login_model.h"
#include "page_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString signUpPath = u"/identitytoolkit.googleapis.com/v1/accounts:signUp"_s;
const QString signInPath = u"/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword"_s;

// The application as it starts: the signed-in-user stream drives the notifier, which refreshes the
// router; the sign-in page lives as long as the router's entry that shows it, as its view does.
struct StartedApp {
    PageFixture f;
    QStringList shown;

    StartedApp(std::chrono::milliseconds hold, bool mirrorAccountExists) {
        if (mirrorAccountExists)
            f.addCloudAccount(demoEmail, demoPassword);
        f.auth.userStream().setHoldInterval(hold);
        QObject::connect(&f.auth.userStream(), &AuthUserStream::userChanged, &f.notifier,
                         &AppStateNotifier::update);
        QObject::connect(&f.router, &VTRouter::stackChanged, &f.router,
                         [this] { shown.append(f.router.currentRoute()->page.pageName); });
        QCoro::waitFor(f.auth.restoreSession());
        f.notifier.stopShowingSplashImage();
    }

    PageArguments *topPage() const {
        return qobject_cast<PageArguments *>(
            f.router.data(f.router.index(f.router.rowCount() - 1), VTRouter::PageRole).value<QObject *>());
    }
};

} // namespace

class TestSignInRace : public QObject {
    Q_OBJECT

private slots:
    // "Login" pressed as soon as the school list is in, while the sign-out of the page's opening is
    // still held back by the user stream; it arrives while a cloud step is under way (as it did
    // about half a second after the list came). The sign-in's own navigation decides, every time.
    void quickSignInAlwaysOpensTheFirstLoad_data() {
        QTest::addColumn<bool>("mirrorAccountExists");
        QTest::addColumn<QString>("cloudPath"); // the step whose own event follows the held one
        QTest::newRow("new mirror account") << false << signUpPath;
        QTest::newRow("mirror account exists") << true << signInPath;
    }

    void quickSignInAlwaysOpensTheFirstLoad() {
        QFETCH(bool, mirrorAccountExists);
        QFETCH(QString, cloudPath);
        int reached = 0;
        int homeShown = 0;
        for (int attempt = 0; attempt < 20; ++attempt) {
            StartedApp app(10ms, mirrorAccountExists);
            QTRY_VERIFY(!app.f.notifier.isStarting());
            PageArguments *page = app.topPage();
            QCOMPARE(page->pageName(), u"LoginWidget"_s);
            AuthUserStream &stream = app.f.auth.userStream();
            stream.setHoldInterval(1h);
            app.f.network.onSend = [&stream, cloudPath](const SentRequest &request) {
                if (request.path == cloudPath)
                    stream.setHoldInterval(0ms);
            };
            app.f.fault(cloudPath, Fault{.delay = 200ms});
            QPointer<LoginModel> model = new LoginModel(page);
            model->setContext(app.f.context());
            model->start();
            QCoro::Task<> opening = model->openingAction();
            QTRY_VERIFY(model->school()->isLoaded());
            model->school()->choose(demoSchool);
            model->setEmail(demoEmail);
            model->setPassword(demoPassword);
            QCoro::waitFor(model->signIn());
            QCoro::waitFor(std::move(opening));
            if (app.shown.contains(u"HomePageWidget"_s))
                ++homeShown;
            if (app.f.router.currentRoute()->page.pageName == u"FullfetchPageWidget"_s)
                ++reached;
        }
        QCOMPARE(reached, 20);
        QCOMPARE(homeShown, 0);
    }
};

QTEST_MAIN(TestSignInRace)
#include "tst_sign_in_race.moc"
