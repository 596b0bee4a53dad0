/*
 * Drives the student and parent sign-in pages through one helper, SignInPage, which builds the
 * matching model, starts it with the given context and fills in correct demo credentials. One test
 * points the backend at a recording server whose successful answers carry tokens of the wrong JSON
 * type or empty tokens. It expects the role's notice, unchanged state, no cloud calls and no
 * navigation. The other test destroys the page while its sign-in task is still pending. It expects
 * the answer to be stored anyway, with no cloud calls and no navigation.
 */
#include "login_model.h"
#include "page_fixture.h"
#include "parental_code_model.h"
#include "recording_server.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The student or the parent sign-in page, started over the fixture and filled in correctly.
struct SignInPage {
    // model owns the page; the signIn and fill lambdas capture its raw pointer, so they are usable
    // only while model still holds it.
    std::unique_ptr<EntryPageModel> model;
    std::function<QCoro::Task<>()> signIn;
    std::function<void()> fill;

    SignInPage(const QString &role, const AppContext &context) {
        // Any role other than "student" builds the parent page.
        if (role == u"student") {
            auto *student = new LoginModel;
            model.reset(student);
            signIn = [student] { return student->signIn(); };
            fill = [student] {
                student->setEmail(demoEmail);
                student->setPassword(demoPassword);
            };
        } else {
            auto *parent = new ParentalCodeModel;
            model.reset(parent);
            signIn = [parent] { return parent->signIn(); };
            fill = [parent] {
                parent->setEmail(demoEmail);
                parent->pinCode()->setText(demoParentCode);
            };
        }
        // The context is set before start, and the school is chosen right after start without
        // waiting for the list to load.
        model->setContext(context);
        model->start();
        model->school()->choose(demoSchool);
        fill();
    }
};

} // namespace

class TestSignInAnswers : public QObject {
    Q_OBJECT

private slots:
    void tokenThatIsNoTextIsARefusedSignIn_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("notice");
        // The student page refuses with an English notice; the parent page uses the German one
        // below.
        const QString refused = u"Authentication Failed"_s;
        QTest::newRow("access a number")
            << u"student"_s << QByteArray(R"({"access":123,"refresh":"r"})") << refused;
        QTest::newRow("refresh an object")
            << u"student"_s << QByteArray(R"({"access":"a","refresh":{"a":1}})") << refused;
        QTest::newRow("refresh a flag")
            << u"student"_s << QByteArray(R"({"access":"a","refresh":true})") << refused;
        QTest::newRow("access a list")
            << u"student"_s << QByteArray(R"({"access":["a"],"refresh":"r"})") << refused;
        // An empty string is refused even though its type is text.
        QTest::newRow("access empty")
            << u"student"_s << QByteArray(R"({"access":"","refresh":"r"})") << refused;
        const QString parentRefused = u"Anmeldung fehlgeschlagen"_s;
        QTest::newRow("token a number") << u"parent"_s << QByteArray(R"({"token":123})") << parentRefused;
        QTest::newRow("token an object")
            << u"parent"_s << QByteArray(R"({"token":{"a":1}})") << parentRefused;
        QTest::newRow("token a flag") << u"parent"_s << QByteArray(R"({"token":false})") << parentRefused;
        QTest::newRow("token empty") << u"parent"_s << QByteArray(R"({"token":""})") << parentRefused;
    }

    void tokenThatIsNoTextIsARefusedSignIn() {
        QFETCH(QString, role);
        QFETCH(QByteArray, answer);
        QFETCH(QString, notice);
        PageFixture f;
        RecordingServer backend;
        // Every request to the recording server gets this body with the default status.
        backend.setAnswer({.body = answer});
        AppContext context = f.context();
        // Only the backend base URL is redirected; all other services stay the fixture's own.
        context.backend.baseUrl = QString::fromLatin1(backend.baseUrl());
        SignInPage page(role, context);
        const Json before = f.storedState();
        QCoro::waitFor(page.signIn());
        QCOMPARE(f.lastNotice(), notice);
        QCOMPARE_JSON(f.storedState(), before);
        QVERIFY(f.cloudCalls().isEmpty());
        // A location of "/" shows that the router never left its start entry.
        QCOMPARE(f.router.location(), u"/"_s);
    }

    // Storing the answer does not depend on the page; going on from the page does.
    void answerIsStoredAfterThePageClosed_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("storedField");
        QTest::addColumn<QString>("storedValue");
        QTest::newRow("student") << u"student"_s << u"previousUser"_s << demoEmail;
        QTest::newRow("parent") << u"parent"_s << u"previousParentUser"_s << demoEmail;
    }

    void answerIsStoredAfterThePageClosed() {
        QFETCH(QString, role);
        QFETCH(QString, storedField);
        QFETCH(QString, storedValue);
        PageFixture f;
        // The page is held through a pointer so that it can be destroyed while the sign-in is
        // still running.
        auto page = std::make_unique<SignInPage>(role, f.context());
        // The task is taken from the page first; the page and its model are then destroyed before
        // the task is awaited.
        QCoro::Task<> signIn = page->signIn();
        page.reset();
        QCoro::waitFor(std::move(signIn));
        const Json stored = f.storedState();
        QCOMPARE_JSON(stored.at(storedField.toStdString()), storedValue.toStdString());
        QVERIFY(stored.at("access") != "access");
        // isParentalMode must be true for the parent row only.
        QCOMPARE_JSON(stored.at("isParentalMode"), role == u"parent");
        QVERIFY(f.cloudCalls().isEmpty());
        QCOMPARE(f.router.location(), u"/"_s);
    }
};

QTEST_MAIN(TestSignInAnswers)
#include "tst_sign_in_answers.moc"
