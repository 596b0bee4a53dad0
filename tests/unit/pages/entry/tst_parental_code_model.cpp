/*
 * Tests the parental sign-in page model, which posts e-mail, school and code to the parent login
 * endpoint. It then stores the parental state and uses the code as the password of a cloud mirror
 * account for the parent's address, before routing to the full fetch page. The tests check the
 * state as it was at the first cloud call, the cloud calls and logged events in order, and that
 * refused or malformed answers only show a notice. Such answers leave the stored state, the typed
 * code and the router as they were.
 */
#include "cloud_mirror.h"
#include "page_fixture.h"
#include "parental_code_model.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Registering Fault with the meta-type system lets it serve as a QTest data column.
Q_DECLARE_METATYPE(Fault)

class TestParentalCodeModel : public QObject {
    Q_OBJECT

    static void startPage(ParentalCodeModel &model, PageFixture &f) {
        // Every test keeps this order: context before start, then a wait until the school list is
        // loaded, because the school chooser is only usable after that.
        model.setContext(f.context());
        model.start();
        QTRY_VERIFY(model.school()->isLoaded());
    }

private slots:
    void rightCodeSwitchesToParentalMode() {
        PageFixture f;
        f.state.setRefresh(u"student-refresh"_s);
        f.state.setPreviousSchool(demoSchool);
        ParentalCodeModel model;
        startPage(model, f);
        QCOMPARE(model.schoolValue(), demoSchool);
        model.setEmail(demoEmail);
        model.pinCode()->setText(demoParentCode);
        QCoro::waitFor(model.signIn());

        // stateAtFirstCloudCall is a snapshot, so these checks prove that the parental state was
        // written before any cloud step began.
        QVERIFY(f.stateAtFirstCloudCall);
        const Json &stored = *f.stateAtFirstCloudCall;
        QCOMPARE_JSON(stored.at("isParentalMode"), true);
        QVERIFY(stored.at("access") != "access");
        QCOMPARE_JSON(stored.at("isNotFirstStart"), true);
        QCOMPARE_JSON(stored.at("previousParentUser"), demoEmail.toStdString());
        // No student refresh token stays usable in parental mode.
        QCOMPARE_JSON(stored.at("refresh"), "refresh");
        QCOMPARE_JSON(stored.at("previousSchool"), demoSchool.toStdString());

        // The code is the password of the parent's own mirror account.
        QCOMPARE(f.cloudCalls(), (QStringList{u"signIn"_s, u"create"_s, u"signIn"_s}));
        QCoro::waitFor(f.auth.signOut());
        // Signing out and then signing in again with the mirror address and the code proves that
        // the account was created with the code as its password.
        QVERIFY(QCoro::waitFor(f.auth.signInWithEmail(parentMirrorEmail(demoEmail), demoParentCode)).user);
        QCOMPARE(f.router.location(), u"/fullfetchPage?isParentalLogin=true"_s);
        // Two entries remain: the start page and the pushed full fetch page.
        QCOMPARE(f.router.rowCount(), 2);
        // The check starts at index 1, so the first logged event is left out of the comparison.
        QCOMPARE(f.sink.events.mid(1, 4),
                 (QStringList{u"PARENTAL_CODE_PAGE_LOGIN_BTN_ON_TAP"_s, u"Button_backend_call"_s,
                              u"Button_update_app_state"_s, u"Button_action_block"_s}));
        QVERIFY(f.sink.events.contains(u"CreateFirebaseAccount_action_block"_s));
        QVERIFY(f.sink.events.contains(u"CreateFirebaseAccount_auth"_s));
    }

    // Each row names the typed code, the fault injected on the parent login endpoint, and the
    // notice the page must show.
    void refusedSignInShowsTheNotice_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("notice");
        // A default Fault leaves the server answering normally, so the wrong code is refused by
        // the backend itself.
        QTest::newRow("wrong code") << u"111111"_s << Fault{} << u"E-Mail oder Code ist falsch"_s;
        QTest::newRow("no connection")
            << demoParentCode << Fault{.drop = true} << u"Anmeldung fehlgeschlagen"_s;
        // A 2xx answer without a token cannot be used.
        QTest::newRow("200 without token")
            << demoParentCode << Fault{.malformed = true} << u"Anmeldung fehlgeschlagen"_s;
    }

    void refusedSignInShowsTheNotice() {
        QFETCH(QString, code);
        QFETCH(Fault, fault);
        QFETCH(QString, notice);
        PageFixture f;
        f.fault(u"/api/parent/login"_s, fault);
        ParentalCodeModel model;
        startPage(model, f);
        model.school()->choose(demoSchool);
        model.setEmail(demoEmail);
        model.pinCode()->setText(code);
        // This snapshot is compared after the sign-in to prove that a refused sign-in writes
        // nothing to the stored state.
        const Json before = f.storedState();
        QCoro::waitFor(model.signIn());
        QCOMPARE(f.lastNotice(), notice);
        QCOMPARE(f.lastNoticeColor(), QColor::fromRgba(0xFFD43EED));
        QCOMPARE_JSON(f.storedState(), before);
        // A failed sign-in does not clear the typed code.
        QCOMPARE(model.pinCode()->text(), code);
        QVERIFY(f.cloudCalls().isEmpty());
        QCOMPARE(f.router.rowCount(), 1);
    }

    void emptyFormIsSentAsItStands() {
        PageFixture f;
        ParentalCodeModel model;
        startPage(model, f);
        // No client-side check blocks an empty form: the request still reaches the server, and the
        // server's refusal produces the notice.
        QCoro::waitFor(model.signIn());
        QVERIFY(f.network.sentTexts().contains(u"POST /api/parent/login"_s));
        QCOMPARE(f.lastNotice(), u"E-Mail oder Code ist falsch"_s);
    }

    void startPresetsTheLastParentAndOpensTheStudentSignIn() {
        PageFixture f;
        f.state.setPreviousParentUser(u"eltern@example.ch"_s);
        ParentalCodeModel model;
        startPage(model, f);
        // start fills in the e-mail from the stored previous parent user but never fills in the
        // code.
        QCOMPARE(model.email(), u"eltern@example.ch"_s);
        QVERIFY(model.pinCode()->text().isEmpty());
        QCOMPARE(model.schoolValue(), QString());
        // With no previous school stored, the chooser shows its hint instead of a value.
        QVERIFY(model.school()->showsHint());
        model.openStudentSignIn();
        QCOMPARE(f.router.location(), u"/login"_s);
    }
};

QTEST_MAIN(TestParentalCodeModel)
#include "tst_parental_code_model.moc"
