/*
 * Tests the sign-in page model over the page fixture. LoginPage starts a model, waits for its
 * school list and fills the form. The contains helper checks that expected analytics events appear
 * in order, with any others allowed in between. The tests cover presetting the last sign-in,
 * incomplete forms, refused sign-ins that store nothing, and the cloud mirror account's sign-in
 * and creation steps. They also cover the kept school list, the theme and sign-out on opening, and
 * the buttons that open other entry pages.
 */
#include "login_model.h"
#include "page_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A sign-in page over the fixture, started, with its school list in.
struct LoginPage {
    LoginModel model;
    // Waits until the school list has loaded, so choosing a school in fill finds its options.
    explicit LoginPage(PageFixture &f) {
        model.setContext(f.context());
        model.start();
        QTRY_VERIFY(model.school()->isLoaded());
    }
    // A null school leaves the choice untouched, which is how the "no school chosen" row keeps the
    // field empty; email and password are always set.
    void fill(const QString &school, const QString &email, const QString &password) {
        if (!school.isNull())
            model.school()->choose(school);
        model.setEmail(email);
        model.setPassword(password);
    }
};

// True when every item of inOrder appears in events in that order, not necessarily next to each
// other. For example, events A X B Y C contains A B C, but not C A, because the search for A
// starts after C's position.
bool contains(const QStringList &events, const QStringList &inOrder) {
    qsizetype from = 0;
    for (const QString &event : inOrder) {
        from = events.indexOf(event, from);
        if (from < 0)
            return false;
        ++from;
    }
    return true;
}

} // namespace

// Lets Fault be a column in the QTest data tables.
Q_DECLARE_METATYPE(Fault)

class TestLoginModel : public QObject {
    Q_OBJECT

private slots:
    void startPresetsTheLastSignIn() {
        PageFixture f;
        f.state.setPreviousUser(demoEmail);
        f.state.setPreviousSchool(u"Früher bekannte Schule"_s);
        LoginPage page(f);
        QCOMPARE(page.model.email(), demoEmail);
        QVERIFY(page.model.password().isEmpty());
        // A school that the list no longer offers stays chosen behind the hint.
        QCOMPARE(page.model.schoolValue(), u"Früher bekannte Schule"_s);
        QVERIFY(page.model.school()->showsHint());
        QCOMPARE(f.sink.events.value(0), u"screen_view"_s);
        // The first analytics event is the screen view and it names the screen Login.
        QCOMPARE_JSON(f.sink.parameters.value(0).at("screen_name"), "Login");
    }

    void incompleteFormShowsTheNoticeWithoutARequest_data() {
        QTest::addColumn<QString>("school");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::newRow("no school chosen") << QString() << demoEmail << demoPassword;
        QTest::newRow("empty e-mail") << demoSchool << QString() << demoPassword;
        QTest::newRow("empty password") << demoSchool << demoEmail << QString();
    }

    // The form is checked before any request: a notice is shown, no token request leaves, and
    // neither the stored state nor the cloud changes.
    void incompleteFormShowsTheNoticeWithoutARequest() {
        QFETCH(QString, school);
        QFETCH(QString, email);
        QFETCH(QString, password);
        PageFixture f;
        LoginPage page(f);
        page.fill(school, email, password);
        const Json before = f.storedState();
        QCoro::waitFor(page.model.signIn());
        QCOMPARE(f.lastNotice(),
                 u"Bitte gib deine Schule, eine korrekte Email und ein korrektes Passwort ein!"_s);
        // The incomplete-form notice uses a different background colour from the failed-sign-in
        // notice tested further down.
        QCOMPARE(f.lastNoticeColor(), QColor::fromRgba(0xFFC96F46));
        QVERIFY(!f.network.sentTexts().contains(u"POST /api/token"_s));
        QCOMPARE_JSON(f.storedState(), before);
        QVERIFY(f.cloudCalls().isEmpty());
    }

    // Whitespace is not treated as empty, so the password goes to the backend and is refused
    // there.
    void blankPasswordIsSentAsTyped() {
        PageFixture f;
        LoginPage page(f);
        page.fill(demoSchool, demoEmail, u"   "_s);
        QCoro::waitFor(page.model.signIn());
        QVERIFY(f.network.sentTexts().contains(u"POST /api/token"_s));
        QCOMPARE(f.lastNotice(), u"Authentication Failed"_s);
    }

    void refusedSignInStoresNothing_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<Fault>("fault");
        QTest::newRow("401 wrong password") << u"falsch"_s << Fault{};
        QTest::newRow("500") << demoPassword << Fault{.status = 500};
        QTest::newRow("no connection") << demoPassword << Fault{.drop = true};
        // A 2xx answer that holds no tokens cannot be used.
        QTest::newRow("200 without tokens") << demoPassword << Fault{.malformed = true};
    }

    // Old tokens and parental mode are set first, so any write by the failed sign-in would show up
    // in the state comparison.
    void refusedSignInStoresNothing() {
        QFETCH(QString, password);
        QFETCH(Fault, fault);
        PageFixture f;
        f.state.setRefresh(u"old-refresh"_s);
        f.state.setAccess(u"old-access"_s);
        f.state.setIsParentalMode(true);
        f.fault(u"/api/token"_s, fault);
        LoginPage page(f);
        page.fill(demoSchool, demoEmail, password);
        const Json before = f.storedState();
        QCoro::waitFor(page.model.signIn());
        QCOMPARE(f.lastNotice(), u"Authentication Failed"_s);
        QCOMPARE(f.lastNoticeColor(), QColor::fromRgba(0xFFE65454));
        QCOMPARE_JSON(f.storedState(), before);
        QVERIFY(f.cloudCalls().isEmpty());
        // No navigation happens on failure; the router stays at its root route.
        QCOMPARE(f.router.location(), u"/"_s);
    }

    void signInStoresThenMirrorsThenLoads_data() {
        QTest::addColumn<bool>("accountExists");
        QTest::addColumn<QStringList>("cloudCalls");
        QTest::newRow("mirror account exists") << true << QStringList{u"signIn"_s};
        // With no mirror account, the first sign-in fails, an account is created, and sign-in is
        // tried again.
        QTest::newRow("new mirror account") << false << QStringList{u"signIn"_s, u"create"_s, u"signIn"_s};
    }

    void signInStoresThenMirrorsThenLoads() {
        QFETCH(bool, accountExists);
        QFETCH(QStringList, cloudCalls);
        PageFixture f;
        f.state.setIsParentalMode(true);
        if (accountExists)
            f.addCloudAccount(demoEmail, demoPassword);
        LoginPage page(f);
        page.fill(demoSchool, demoEmail, demoPassword);
        QCoro::waitFor(page.model.signIn());

        // Everything is stored before the first cloud step.
        QVERIFY(f.stateAtFirstCloudCall);
        const Json &stored = *f.stateAtFirstCloudCall;
        // The new tokens must be neither empty nor the default texts "access" and "refresh".
        QVERIFY(stored.at("access") != "access" && !stored.at("access").get<std::string>().empty());
        QVERIFY(stored.at("refresh") != "refresh" && !stored.at("refresh").get<std::string>().empty());
        // A student sign-in clears parental mode, which was set before the test.
        QCOMPARE_JSON(stored.at("isParentalMode"), false);
        QCOMPARE_JSON(stored.at("previousUser"), demoEmail.toStdString());
        QCOMPARE_JSON(stored.at("previousSchool"), demoSchool.toStdString());
        // Comparing with the final state shows that the cloud steps stored nothing further.
        QCOMPARE_JSON(f.storedState(), stored);

        QCOMPARE(f.cloudCalls(), cloudCalls);
        QVERIFY(f.auth.loggedIn());
        // The mirror account's password is the student's password.
        QCoro::waitFor(f.auth.signOut());
        // Signing out and back in with the student's password proves that the mirror account holds
        // that password.
        QVERIFY(QCoro::waitFor(f.auth.signInWithEmail(demoEmail, demoPassword)).user);
        QCOMPARE(f.router.location(), u"/fullfetchPage"_s);
        const QVariant duration = f.router.data(f.router.index(0), VTRouter::TransitionDurationRole);
        // The first-load route is opened with no transition animation.
        QCOMPARE(duration.toInt(), 0);
        const QStringList mirror = accountExists
                                       ? QStringList{u"LoginCreate_action_block"_s,
                                                     u"LogInFirebase_action_block"_s, u"LogInFirebase_auth"_s}
                                       : QStringList{u"LoginCreate_action_block"_s,
                                                     u"LogInFirebase_action_block"_s,
                                                     u"LogInFirebase_auth"_s,
                                                     u"LoginCreate_action_block"_s,
                                                     u"CreateAccountFirebase_action_block"_s,
                                                     u"CreateAccountFirebase_auth"_s,
                                                     u"LoginCreate_action_block"_s,
                                                     u"LogInFirebase_action_block"_s,
                                                     u"LogInFirebase_auth"_s};
        // The button's backend call and store come before the mirror steps, and navigation comes
        // last.
        QVERIFY(
            contains(f.sink.events, QStringList{u"LOGIN_PAGE_LOGIN_BTN_ON_TAP"_s, u"Button_backend_call"_s,
                                                u"Button_update_app_state"_s, u"Button_action_block"_s} +
                                        mirror + QStringList{u"Button_navigate_to"_s}));
    }

    // The mirror's first sign-in fails by design while its account does not exist yet; only a
    // failure beyond that is the user's business.
    void mirrorShowsOnlyRealCloudFailures_data() {
        QTest::addColumn<QString>("existingPassword"); // none: no mirror account yet
        QTest::addColumn<QStringList>("cloudCalls");
        QTest::addColumn<QString>("notice");
        QTest::newRow("first sign-in creates the account")
            << QString() << QStringList{u"signIn"_s, u"create"_s, u"signIn"_s} << QString();
        QTest::newRow("account exists") << demoPassword << QStringList{u"signIn"_s} << QString();
        // The account exists with another password, so sign-in fails, creation fails because the
        // email is taken, and the second sign-in fails. Only then is the cloud error shown, while
        // navigation still goes ahead.
        QTest::newRow("account holds another password")
            << u"anderes-Passwort"_s << QStringList{u"signIn"_s, u"create"_s, u"signIn"_s}
            << u"Error: The supplied auth credential is incorrect, malformed or has expired"_s;
    }

    void mirrorShowsOnlyRealCloudFailures() {
        QFETCH(QString, existingPassword);
        QFETCH(QStringList, cloudCalls);
        QFETCH(QString, notice);
        PageFixture f;
        if (!existingPassword.isNull())
            f.addCloudAccount(demoEmail, existingPassword);
        LoginPage page(f);
        page.fill(demoSchool, demoEmail, demoPassword);
        QCoro::waitFor(page.model.signIn());
        QCOMPARE(f.cloudCalls(), cloudCalls);
        QCOMPARE(f.lastNotice(), notice);
        QCOMPARE(f.router.location(), u"/fullfetchPage"_s);
    }

    // A rebuild asks for the schools again: the kept answer must serve every later page too.
    void schoolListStaysForLaterPages() {
        // The first page loads the list and then fails a sign-in, so the later pages start after a
        // failure.
        PageFixture f;
        LoginPage first(f);
        const QStringList schools = first.model.school()->options();
        QVERIFY(schools.contains(demoSchool));
        first.fill(demoSchool, demoEmail, u"falsch"_s);
        QCoro::waitFor(first.model.signIn());
        QCOMPARE(f.lastNotice(), u"Authentication Failed"_s);
        // Each later page must offer the same list as the first.
        for (int opening = 0; opening < 3; ++opening) {
            LoginPage later(f);
            QCOMPARE(later.model.school()->options(), schools);
        }
    }

    void otherCloudErrorStillOpensTheFirstLoad() {
        PageFixture f;
        f.addCloudAccount(demoEmail, demoPassword);
        // The users document cannot be read: an error that is not an authentication error.
        f.cloudApp.options.documentsBaseUrl = u"http://127.0.0.1:9"_s;
        LoginPage page(f);
        page.fill(demoSchool, demoEmail, demoPassword);
        QCoro::waitFor(page.model.signIn());
        // Sign-in succeeded, so no account is created even though a later cloud step failed.
        QCOMPARE(f.cloudCalls(), QStringList{u"signIn"_s});
        QCOMPARE(f.router.location(), u"/fullfetchPage"_s);
        // The backend sign-in results remain stored despite the cloud error.
        QCOMPARE(f.state.previousUser(), demoEmail);
    }

    void openingSignsOutAndSetsTheThemeMode_data() {
        QTest::addColumn<bool>("lightInUse");
        QTest::newRow("light theme is saved") << true;
        QTest::newRow("dark theme follows the system") << false;
    }

    void openingSignsOutAndSetsTheThemeMode() {
        QFETCH(bool, lightInUse);
        PageFixture f;
        f.addCloudAccount(demoEmail, demoPassword);
        // The cloud is signed in first, so the opening action's sign-out has something to undo.
        QVERIFY(QCoro::waitFor(f.auth.signInWithEmail(demoEmail, demoPassword)).user);
        std::optional<bool> setLight;
        LoginModel model;
        model.setContext(f.context());
        // The getter reports whether the light theme is in use, and the setter records what the
        // opening action sets.
        model.setThemeModeAccess({[&] { return lightInUse; }, [&](bool light) { setLight = light; }});
        model.start();
        QCoro::waitFor(model.openingAction());
        // The opening action sets the theme to exactly what the getter reported, for both light
        // and dark.
        QCOMPARE(setLight, std::optional(lightInUse));
        QVERIFY(!f.auth.loggedIn());
        QVERIFY(f.sink.events.contains(u"SIGN_OUT"_s));
        QVERIFY(contains(f.sink.events, {u"LOGIN_PAGE_Login_ON_INIT_STATE"_s,
                                         u"Login_set_dark_mode_settings"_s, u"Login_auth"_s}));
    }

    void buttonsOpenTheOtherEntryPages() {
        PageFixture f;
        LoginPage page(f);
        page.model.openParentalAccess();
        QCOMPARE(f.router.location(), u"/parentalCode"_s);
        page.model.openCafeteriaMenu();
        QCOMPARE(f.router.location(), u"/mensaLogin"_s);
        // Three rows mean both pages were pushed on top of the root, not swapped in.
        QCOMPARE(f.router.rowCount(), 3);
        page.model.openPrivacyPolicy();
        QCOMPARE(
            f.launcher.opened(),
            QStringList{QUrl(f.server.baseUrl() + u"/home/privacy-policy"_s).toString(QUrl::FullyEncoded)});
        QVERIFY(contains(f.sink.events, {u"LOGIN_PAGE_ELTERNZUGRIFF_BTN_ON_TAP"_s, u"Button_navigate_to"_s,
                                         u"LOGIN_PAGE_MENSA_MEN_BTN_ON_TAP"_s, u"Button_navigate_to"_s,
                                         u"LOGIN_PAGE_Text_4l8ybzoh_ON_TAP"_s, u"Text_launch_u_r_l"_s}));
    }

    void eyeIconFlipsThePasswordVisibility() {
        PageFixture f;
        LoginPage page(f);
        QVERIFY(!page.model.passwordVisibility());
        // The glyph changes with the visibility flag; each state has its own code point.
        QCOMPARE(page.model.passwordIconGlyph(), u"\ue8f5"_s);
        page.model.togglePasswordVisibility();
        QVERIFY(page.model.passwordVisibility());
        QCOMPARE(page.model.passwordIconGlyph(), u"\ue8f4"_s);
    }
};

QTEST_MAIN(TestLoginModel)
#include "tst_login_model.moc"
