/*
 * Runs the cloud sign-in client and the auth manager against an authentication emulator whose root
 * URL comes from TAFELO_AUTH_EMULATOR. initTestCase points one shared CloudApp at the emulator's
 * service paths and turns on improved e-mail privacy there. signUpThenSignIn creates the account,
 * signs in and renews the token. errorsShowTheirNotice then checks the snack-bar text of two
 * failures. Slots run in declaration order, and the data rows count on the account that
 * signUpThenSignIn created.
 */
#include "backend/api_requests/api_manager.h"
#include "backend/cloud/firebase_auth_manager.h"
#include "memory_credential_store.h"
#include "vantor/snack_bar_service.h"

#include <QNetworkAccessManager>
#include <QTest>

using namespace Qt::StringLiterals;

// The cloud sign-in client against the provider's own authentication emulator, so that the
// protocol and the error codes are the real ones.
class TestAuthEmulator : public QObject {
    Q_OBJECT

    template <typename T> static T run(QCoro::Task<T> task) { return QCoro::waitFor(std::move(task)); }

    // m_api keeps a reference to m_network, which is declared first and so is constructed first
    // and destroyed last.
    QNetworkAccessManager m_network;
    ApiManager m_api{m_network};
    CloudApp m_app;
    const QString m_email = u"lena.meier@gymi-muensterplatz.ch"_s;
    const QString m_password = u"Tafelo-Demo-2026"_s;

private slots:
    void initTestCase() {
        // Each service URL below is this root plus a per-service path.
        const QString base = qEnvironmentVariable("TAFELO_AUTH_EMULATOR");
        if (base.isEmpty())
            QFAIL("No emulator: run through with_auth_emulator.sh");
        m_app.api = &m_api;
        m_app.options = CloudClientOptions::fromBuildConfig();
        m_app.options.projectId = u"demo-tafelo"_s;
        m_app.options.authBaseUrl = base + u"/identitytoolkit.googleapis.com/v1"_s;
        m_app.options.tokenBaseUrl = base + u"/securetoken.googleapis.com/v1"_s;
        // No document service here: users-document errors come back as values and are not looked at.
        m_app.options.documentsBaseUrl = base + u"/no-document-service"_s;

        // With improved e-mail privacy the service reports INVALID_LOGIN_CREDENTIALS, as in production.
        const Json privacy{{"emailPrivacyConfig", {{"enableImprovedEmailPrivacy", true}}}};
        // The emulator's project config is patched over plain HTTP before any test. A status other
        // than 200 fails initTestCase, and then no test runs.
        const ApiCallResponse configured =
            run(m_api.makeApiCall(u"emulatorConfig"_s, base + u"/emulator/v1/projects/demo-tafelo/config"_s,
                                  ApiCallType::Patch, Json{{"Authorization", "Bearer owner"}}, Json::object(),
                                  writeJsonText(privacy), BodyType::JsonBody));
        QCOMPARE(configured.statusCode, 200);
    }

    void signUpThenSignIn() {
        CloudAuthClient client(m_app);
        // Sign-up needs the e-mail to be unregistered, so the emulator has to start without this
        // account.
        const CloudResult<CloudSignIn> created = run(client.signUp(m_email, m_password));
        QVERIFY(std::holds_alternative<CloudSignIn>(created));
        const CloudSignIn &signUp = std::get<CloudSignIn>(created);
        QVERIFY(!signUp.account.uid.isEmpty());
        QCOMPARE(signUp.account.email, m_email);
        QVERIFY(signUp.account.isNewlyCreated());

        // Signing in must give the same uid as the sign-up, with isNewlyCreated now false.
        const CloudResult<CloudSignIn> signedIn = run(client.signInWithPassword(m_email, m_password));
        QVERIFY(std::holds_alternative<CloudSignIn>(signedIn));
        QCOMPARE(std::get<CloudSignIn>(signedIn).account.uid, signUp.account.uid);
        QVERIFY(!std::get<CloudSignIn>(signedIn).account.isNewlyCreated());

        const CloudResult<CloudTokens> renewed =
            run(client.refresh(std::get<CloudSignIn>(signedIn).refreshToken));
        QVERIFY(std::holds_alternative<CloudTokens>(renewed));
        QCOMPARE(std::get<CloudTokens>(renewed).uid, signUp.account.uid);
        QVERIFY(!std::get<CloudTokens>(renewed).idToken.isEmpty());
    }

    void errorsShowTheirNotice_data() {
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("notice");
        // With improved privacy a wrong password gets the generic credential notice, not a
        // password-specific one.
        QTest::newRow("wrong password")
            << false << u"not-the-password"_s
            << u"Error: The supplied auth credential is incorrect, malformed or has expired"_s;
        // The account already exists from signUpThenSignIn, so creating it again must fail.
        QTest::newRow("e-mail in use")
            << true << m_password << u"Error: The email is already in use by a different account"_s;
    }
    void errorsShowTheirNotice() {
        QFETCH(bool, create);
        QFETCH(QString, password);
        QFETCH(QString, notice);
        // Each row gets its own credential store and snack-bar service, so snackBars.text() holds
        // only this row's notice.
        MemoryCredentialStore credentials;
        SnackBarService snackBars;
        FirebaseAuthManager auth(&m_app, credentials, &snackBars);
        const AuthResult result = create ? run(auth.createAccountWithEmail(m_email, password))
                                         : run(auth.signInWithEmail(m_email, password));
        // A failure returns no user; the error text is checked only through the snack bar.
        QVERIFY(!result.user);
        QCOMPARE(snackBars.text(), notice);
    }
};

// The test runs without a GUI application; the core event loop is enough for QCoro::waitFor.
QTEST_GUILESS_MAIN(TestAuthEmulator)
#include "tst_auth_emulator.moc"
