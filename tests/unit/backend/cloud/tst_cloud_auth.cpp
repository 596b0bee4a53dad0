/*
 * Drives the cloud sign-in manager end to end against the fixture's local backend. It covers
 * account creation and sign-in, the users document they write, snack-bar notices for failures, the
 * stream that delivers the current user, and restoring a remembered session through the credential
 * store. Each test builds its own CloudFixture, so backend documents, stored secrets and recorded
 * analytics start empty; calling start() again acts as a new program start over the same store.
 * Most coroutines finish synchronously through run(), while tests that must watch an unfinished
 * call attach a continuation with QCoro::connect and poll with the QTRY macros.
 */
#include "cloud_fixture.h"
#include "debug_capture.h"
#include "vantor/storage/limited_credential_store.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Lets QSignalSpy store the BaseAuthUser carried by userChanged in a QVariant, so the last test
// can read it back with value<BaseAuthUser>().
Q_DECLARE_METATYPE(BaseAuthUser)

namespace {

// Shared account for every test; authenticationErrorsShowTheirNotice creates it first so that the
// "e-mail in use" and wrong-password rows have a real account to collide with.
const QString email = u"lena.meier@gymi-muensterplatz.ch"_s;
const QString password = u"Tafelo-Demo-2026"_s;

// QCoro::waitFor spins an event loop until the task ends, so replies from the loopback backend are
// processed while the test blocks.
template <typename T> T run(QCoro::Task<T> task) {
    return QCoro::waitFor(std::move(task));
}

// Serialising both sides lets QCOMPARE compare JSON values and print readable text when they
// differ.
QString text(const Json &value) {
    return QString::fromStdString(writeJson(value));
}

// Keeps the object's own iteration order, so a comparison against a fixed list also checks field
// order.
QStringList keysOf(const Json &object) {
    QStringList keys;
    for (const auto &[key, value] : object.items())
        keys << QString::fromStdString(key);
    return keys;
}

} // namespace

class TestCloudAuth : public QObject {
    Q_OBJECT

private slots:
    // Signs up, checks the users document, then signs in again and checks that no second write
    // happens; the logger asks the manager for the uid at each event, so events carry whoever is
    // signed in at that moment.
    void firstSignInWritesTheUsersDocumentOnce() {
        CloudFixture f;
        auto auth = f.start();
        AnalyticsLogger logger(f.sink, [&] { return auth->currentUserUid(); });
        auth->setAnalytics(&logger);

        // The address has blanks on both sides, yet the document and the record below must hold it
        // without them.
        const AuthResult created = run(auth->createAccountWithEmail(u"  "_s + email + u" "_s, password));
        QVERIFY(!created.error);
        QVERIFY(created.user && created.user->loggedIn);
        const QString uid = *created.user->uid;
        // The current user is in place when the caller gets the result.
        QCOMPARE(auth->currentUserUid(), uid);
        // The reference is the document path, the same key the backend's document map is read with
        // below.
        QCOMPARE(auth->currentUserReference(), u"users/"_s + uid);

        const Json document = f.backend.cloud().documents().value(u"users/"_s + uid);
        // The expected order email, uid, created_time is not sorted, so this also pins the order
        // the fields are written in.
        QCOMPARE(keysOf(document), (QStringList{u"email"_s, u"uid"_s, u"created_time"_s}));
        QCOMPARE(text(document.at("email")), text(Json{{"stringValue", email.toStdString()}}));
        QCOMPARE(text(document.at("uid")), text(Json{{"stringValue", uid.toStdString()}}));
        // created_time comes from the fixture's fixed clock; parsing it with milliseconds must
        // give back fixedNow exactly.
        QCOMPARE(
            QDateTime::fromString(
                QString::fromStdString(document.at("created_time").at("timestampValue").get<std::string>()),
                Qt::ISODateWithMs),
            CloudFixture::fixedNow);
        // With the count still 1 after the following sign-in, a sign-in to an existing account
        // only reads the document.
        QCOMPARE(f.backend.cloud().documentWrites(), 1);

        QVERIFY(!run(auth->signInWithEmail(email, password)).error);
        QCOMPARE(f.backend.cloud().documentWrites(), 1);
        QVERIFY(auth->currentUserRecord());
        // The record exposes local time, so the UTC fixedNow is converted before comparing.
        QCOMPARE(auth->currentUserRecord()->createdTime(), CloudFixture::fixedNow.toLocalTime());
        QCOMPARE(auth->currentUserRecord()->email(), email);

        // One event per operation, sign_up then login, each with method EMAIL and the uid signed
        // in.
        QCOMPARE(f.sink.events, (QStringList{u"sign_up"_s, u"login"_s}));
        for (const Json &parameters : f.sink.parameters)
            QCOMPARE(text(parameters), text(Json{{"method", "EMAIL"}, {"user", uid.toStdString()}}));
    }

    // Columns: create an account or sign in, the address and password used, and the exact
    // snack-bar text. Both bad-credential rows expect the same text, so a wrong password and an
    // unknown address are not told apart.
    void authenticationErrorsShowTheirNotice_data() {
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("notice");
        QTest::newRow("wrong password")
            << false << email << u"wrong-password"_s
            << u"Error: The supplied auth credential is incorrect, malformed or has expired"_s;
        QTest::newRow("unknown e-mail")
            << false << u"nobody@example.ch"_s << password
            << u"Error: The supplied auth credential is incorrect, malformed or has expired"_s;
        QTest::newRow("e-mail in use")
            << true << email << password << u"Error: The email is already in use by a different account"_s;
        QTest::newRow("weak password") << true << u"new@example.ch"_s << u"abc"_s
                                       << u"Error: Password should be at least 6 characters"_s;
    }
    void authenticationErrorsShowTheirNotice() {
        QFETCH(bool, create);
        QFETCH(QString, address);
        QFETCH(QString, password);
        QFETCH(QString, notice);
        CloudFixture f;
        auto auth = f.start();
        // The leading :: reaches the namespace constant, since the fetched local named password
        // hides it.
        QVERIFY(run(auth->createAccountWithEmail(email, ::password)).user);
        run(auth->signOut());

        const AuthResult result = create ? run(auth->createAccountWithEmail(address, password))
                                         : run(auth->signInWithEmail(address, password));
        QVERIFY(!result.user);
        // An authentication failure yields neither a user nor an error value; it is reported only
        // through the snack bar.
        QVERIFY(!result.error);
        QCOMPARE(f.snackBars.text(), notice);
        QVERIFY(!auth->loggedIn());
    }

    void usersDocumentErrorIsAValue() {
        CloudFixture f;
        // A path the backend does not serve, so the account is created but writing its users
        // document fails.
        f.app.options.documentsBaseUrl = f.backend.baseUrl() + u"/nowhere"_s;
        auto auth = f.start();
        const AuthResult result = run(auth->createAccountWithEmail(email, password));
        // The failed write arrives as an error value while the user stays signed in and no notice
        // appears, unlike the failures in the previous test.
        QVERIFY(result.error);
        QVERIFY(result.user && result.user->loggedIn);
        QVERIFY(auth->loggedIn());
        QVERIFY(!f.snackBars.isShowing());
    }

    // An event without an account waits for the hold interval before delivery, so a sign-in
    // arriving sooner can take its place; a signed-in user, and a sign-out right after one, go out
    // at once.
    void eventWithoutAccountIsHeld() {
        AuthUserStream stream;
        stream.setHoldInterval(20ms);
        QSignalSpy delivered(&stream, &AuthUserStream::userChanged);
        stream.publish({});
        // Nothing is delivered synchronously, and currentAuthUser stays empty until the 20 ms hold
        // runs out.
        QCOMPARE(delivered.count(), 0);
        QVERIFY(!stream.currentAuthUser());
        QTRY_COMPARE(delivered.count(), 1);
        QVERIFY(stream.currentAuthUser() && !stream.currentAuthUser()->loggedIn);

        // An account arriving while nobody counts as signed in replaces the held event.
        stream.publish({});
        stream.publish({.loggedIn = true, .uid = u"u1"_s, .email = email});
        // The pending empty event was replaced rather than queued: the count goes from 1 to 2, not
        // 3.
        QCOMPARE(delivered.count(), 2);
        QCOMPARE(stream.currentUserUid(), u"u1"_s);
        // A sign-out after a sign-in is delivered at once.
        stream.publish({});
        QCOMPARE(delivered.count(), 3);
        QCOMPARE(stream.currentUserUid(), QString());
        QVERIFY(!stream.currentUserReference());
        // Twice the hold interval, to show that no held event from the empty publish is delivered
        // late.
        QTest::qWait(40);
        QCOMPARE(delivered.count(), 3);
    }

    void rememberedSessionIsDeliveredAtOnce() {
        CloudFixture f;
        QString uid;
        {
            // Leaving the scope destroys the first manager, so the second one can learn the
            // session only from the credential store.
            auto first = f.start();
            uid = *run(first->createAccountWithEmail(email, password)).user->uid;
        }
        const QString secret = f.credentials.secrets.value(u"cloud_session"_s);
        QVERIFY(secret.contains(uid));
        // The stored session holds the uid but never the password.
        QVERIFY(!secret.contains(password));

        auto second = f.start();
        second->userStream().setHoldInterval(24h); // a held event would never arrive here
        QSignalSpy delivered(&second->userStream(), &AuthUserStream::userChanged);
        run(second->restoreSession());
        QCOMPARE(delivered.count(), 1);
        QCOMPARE(second->currentUserUid(), uid);
        // The session was renewed: the stored refresh token changed and still signs in next time.
        QVERIFY(f.credentials.secrets.value(u"cloud_session"_s) != secret);

        run(second->signOut());
        // Signing out removes the stored entry, so a third start finds no session; with a 1 ms
        // hold its signed-out event arrives shortly after.
        QVERIFY(!f.credentials.secrets.contains(u"cloud_session"_s));
        auto third = f.start();
        third->userStream().setHoldInterval(1ms);
        run(third->restoreSession());
        QTRY_VERIFY(third->userStream().currentAuthUser());
        QVERIFY(!third->loggedIn());
    }

    // With reads held, restoring cannot finish, yet the signed-out event still arrives after the 1
    // ms hold. Releasing the reads then lets the late session sign the account in.
    void lockedCredentialStoreStillEndsTheSplash() {
        CloudFixture f;
        // This temporary manager creates the account and saves its session, and is destroyed at
        // the end of the statement.
        const QString uid = *run(f.start()->createAccountWithEmail(email, password)).user->uid;
        f.credentials.holdReads();
        auto auth = f.start();
        auth->userStream().setHoldInterval(1ms);
        QSignalSpy delivered(&auth->userStream(), &AuthUserStream::userChanged);
        bool restored = false;
        // Not awaited through run(), since with reads held that would block; the lambda only
        // records that restoring finished.
        QCoro::connect(auth->restoreSession(), this, [&restored] { restored = true; });
        QTRY_COMPARE(delivered.count(), 1);
        QVERIFY(!auth->loggedIn());
        // The session read late still signs the account in.
        f.credentials.releaseReads();
        QTRY_VERIFY(restored);
        QCOMPARE(auth->currentUserUid(), uid);
    }

    // Saving and clearing the session are bounded like every credential-store call; the
    // session then lives in memory for the run.
    void signInAndOutEndWhenTheCredentialStoreNeverAnswers() {
        CloudFixture f;
        f.credentials.stopAnswering();
        // Each call on the silent store is given up after 100 ms.
        LimitedCredentialStore credentials(f.credentials, 100ms);
        // Built directly rather than through start(), so it uses the limiting wrapper and no clock
        // is set on it.
        FirebaseAuthManager auth(&f.app, credentials, &f.snackBars);

        std::optional<AuthResult> signedIn;
        QCoro::connect(auth.createAccountWithEmail(email, password), this,
                       [&signedIn](const AuthResult &result) { signedIn = result; });
        QTRY_VERIFY(signedIn);
        QVERIFY(!signedIn->error);
        QVERIFY(auth.loggedIn());

        bool signedOut = false;
        QCoro::connect(auth.signOut(), this, [&signedOut] { signedOut = true; });
        QTRY_VERIFY(signedOut);
        QVERIFY(!auth.loggedIn());
        QCOMPARE(f.credentials.calls, 1); // one attempt, then memory only
    }

    // Without an API key the cloud client does not start and logs exactly one line. A manager with
    // neither app nor snack-bar service must still deliver a signed-out event and report sign-in
    // failure as an error value.
    void failedCloudStartStillEndsTheSplash() {
        QNetworkAccessManager network;
        ApiManager api(network);
        CloudClientOptions options = CloudFixture::optionsFor(u"http://127.0.0.1:1"_s);
        // The cleared key is what the start check rejects; the loopback address and port only fill
        // the other options.
        options.apiKey.clear();
        DebugCapture capture;
        QVERIFY(!startCloudClient(api, options));
        QCOMPARE(capture.messages(),
                 (QStringList{u"Firebase Init Error: The cloud client options have no API key."_s}));

        MemoryCredentialStore credentials;
        // A null app and a null snack-bar service: the manager has to work with neither.
        FirebaseAuthManager auth(nullptr, credentials, nullptr);
        auth.userStream().setHoldInterval(1ms);
        QSignalSpy delivered(&auth.userStream(), &AuthUserStream::userChanged);
        run(auth.restoreSession());
        QTRY_COMPARE(delivered.count(), 1);
        QVERIFY(!delivered.at(0).at(0).value<BaseAuthUser>().loggedIn);
        // With no app, sign-in fails with an error value rather than a notice.
        QVERIFY(run(auth.signInWithEmail(email, password)).error);
    }
};

QTEST_GUILESS_MAIN(TestCloudAuth)
#include "tst_cloud_auth.moc"
