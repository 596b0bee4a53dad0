/*
 * Tests logging out from the settings tab and from the older settings page, with the network
 * either up or dropping the logout request. signInEverywhere sets the fixture up like a device in
 * full use and returns the secrets it handed out. The test then runs the page's logOutTask. It
 * checks that the backend ended the session and the stored state equals a fresh one except four
 * kept keys. It also checks that the cloud user is gone, the login page shows, the events arrive
 * in order, and no secret is left in the preferences, credential store or log.
 */
#include "app_state_fields.h"
#include "backend/api_requests/api_calls.h"
#include "debug_capture.h"
#include "page_fixture.h"
#include "settings_test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SettingsPage)

namespace {

// Signs the demo student in at the backend and in the cloud, with a parent account, parental
// mode and a week table stored: a device in full use.
QStringList signInEverywhere(PageFixture &fixture) {
    // A real login against the fixture's backend. The access and refresh tokens are read from its
    // decoded body by JSON path and stored in the state.
    const ApiCallResponse login =
        QCoro::waitFor(LoginCall::call(fixture.context().backend, demoSchool, demoEmail, demoPassword));
    const QString access =
        QString::fromStdString(readField(login.decodedBody, "$.access")->get<std::string>());
    const QString refresh =
        QString::fromStdString(readField(login.decodedBody, "$.refresh")->get<std::string>());
    fixture.state.setAccess(access);
    fixture.state.setRefresh(refresh);
    // The cloud account must exist before the sign-in that uses it; the quiet notice keeps errors
    // silent.
    fixture.addCloudAccount(demoEmail, demoPassword);
    QCoro::waitFor(fixture.auth.signInWithEmail(demoEmail, demoPassword, AuthErrorNotice::Quiet));
    fixture.state.setParentAccountData(
        Json{{"code", demoParentCode.toInt()}, {"email", demoEmail.toStdString()}, {"profileName", "Mama"}});
    fixture.state.setIsParentalMode(true);
    fixture.state.setPreviousUser(demoEmail);
    fixture.state.setPreviousSchool(demoSchool);
    fixture.state.setIsNotFirstStart(true);
    fixture.state.setTimetableLandscape(Json::array({Json{{"lesson", "Mathematik"}}}));
    fixture.state.setTimetableDates({u"14.12."_s, u"15.12."_s, u"16.12."_s, u"17.12."_s, u"18.12."_s});
    fixture.state.setNotificationManagement({false, false});
    fixture.state.setIsReviewed(true);
    fixture.state.setFcmToken(u"device-1"_s);
    // The order matters: the test reads the access token at index 0 and the refresh token at index
    // 1.
    QStringList secrets{access, refresh, demoParentCode};
    // The cloud refresh token is taken from the session the sign-in stored under cloud_session, so
    // it is searched for later like the others.
    const std::optional<Json> session =
        parseJson(fixture.credentials.secrets.value(u"cloud_session"_s).toUtf8());
    secrets << QString::fromStdString(session->at("refreshToken").get<std::string>());
    return secrets;
}

} // namespace

class TestLogOut : public QObject {
    Q_OBJECT

private slots:
    void logOutClearsThePerson_data() {
        QTest::addColumn<SettingsPage>("page");
        QTest::addColumn<bool>("networkDown");
        QTest::addColumn<QString>("firstEvent");
        QTest::newRow("tab") << SettingsPage::Tab << false << u"SETTINGS2_PAGE_LOG_OUT_BTN_ON_TAP"_s;
        QTest::newRow("tab, network down")
            << SettingsPage::Tab << true << u"SETTINGS2_PAGE_LOG_OUT_BTN_ON_TAP"_s;
        QTest::newRow("older page") << SettingsPage::Older << false << u"SETTINGS_PAGE_LOG_OUT_BTN_ON_TAP"_s;
        QTest::newRow("older page, network down")
            << SettingsPage::Older << true << u"SETTINGS_PAGE_LOG_OUT_BTN_ON_TAP"_s;
    }

    void logOutClearsThePerson() {
        QFETCH(SettingsPage, page);
        QFETCH(bool, networkDown);
        QFETCH(QString, firstEvent);
        // DebugCapture starts before sign-in so the log check also covers messages written while
        // signing in.
        DebugCapture log;
        PageFixture fixture;
        const QStringList secrets = signInEverywhere(fixture);
        const QString oldAccess = secrets.at(0);
        const QString oldRefresh = secrets.at(1);
        QVERIFY(fixture.cloud.hasCurrentUserReference());
        // The kept keys are read from the signed-in state, so the log-out must leave exactly those
        // values in place.
        Json expected = PageFixture().storedState();
        for (const char *kept : {"previousUser", "previousParentUser", "previousSchool", "isNotFirstStart"})
            expected[kept] = fixture.storedState().at(kept);
        if (networkDown)
            fixture.fault(u"/api/logout"_s, Fault{.drop = true});
        fixture.router.goNamed(page == SettingsPage::Tab ? u"Settings2"_s : u"Settings"_s);
        const auto model = startSettingsPage(page, fixture);
        // Events are cleared after the page starts so only the log-out's events are compared.
        fixture.sink.clear();

        QCoro::waitFor(model->logOutTask());
        // The request left without being awaited; let it arrive.
        QTRY_COMPARE(fixture.network.sentTexts(u"/api/logout"_s), QStringList{u"POST /api/logout"_s});
        if (!networkDown)
            QTRY_VERIFY(!fixture.server.tokens().sessionFor(oldAccess));
        // The backend got the tokens as they were: the old refresh token renews nothing now.
        if (!networkDown)
            QVERIFY(!fixture.server.tokens().renew(oldRefresh));

        QCOMPARE_JSON(fixture.storedState(), expected);
        QVERIFY(!fixture.cloud.hasCurrentUserReference());
        QCOMPARE(fixture.router.location(), u"/login"_s);
        // The page's own tap event comes first, then the log-out steps in order, ending with
        // navigation to the login page.
        QCOMPARE(fixture.sink.events,
                 (QStringList{firstEvent, u"Button_custom_action"_s, u"Button_backend_call"_s,
                              u"Button_update_app_state"_s, u"Button_auth"_s, u"SIGN_OUT"_s,
                              u"Button_navigate_to"_s}));
        const QByteArray preferences = filesUnder(fixture.folder.path());
        const QString credentials = QStringList(fixture.credentials.secrets.values()).join(u'\n');
        const QString messages = log.messages().join(u'\n');
        // Each secret is searched for as text in the preference files, the credential store values
        // and the captured messages.
        for (const QString &secret : secrets) {
            QVERIFY2(!preferences.contains(secret.toUtf8()), qPrintable(u"preferences hold a secret"_s));
            QVERIFY2(!credentials.contains(secret), qPrintable(u"credential store holds a secret"_s));
            QVERIFY2(!messages.contains(secret), qPrintable(u"the log holds a secret"_s));
        }
    }
};

QTEST_GUILESS_MAIN(TestLogOut)
#include "tst_log_out.moc"
