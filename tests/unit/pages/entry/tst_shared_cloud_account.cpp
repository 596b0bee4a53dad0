#include "login_model.h"
#include "page_fixture.h"
#include "parental_code_model.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One device over the shared local backend: its own state store, credential store and cloud
// sign-in.
struct Device {
    explicit Device(PageFixture &fixture)
        : f(fixture)
        , prefs(folder.path())
        , state((prefs.load(), prefs), credentials)
        , auth(&fixture.cloudApp, credentials, &fixture.snackBars)
        , cloud(auth) {
        QCoro::waitFor(state.initializePersistedState());
    }

    AppContext context() {
        AppContext context = f.context();
        context.appState = &state;
        context.cloudAccounts = &cloud;
        return context;
    }

    // A new start: a new sign-in that restores the session from this device's credential store.
    bool signedInAfterRestart() {
        FirebaseAuthManager restarted(&f.cloudApp, credentials, &f.snackBars);
        QCoro::waitFor(restarted.restoreSession());
        return restarted.loggedIn();
    }

    PageFixture &f;
    QTemporaryDir folder;
    PreferencesStore prefs;
    MemoryCredentialStore credentials;
    VTAppState state;
    FirebaseAuthManager auth;
    FirebaseCloudAccounts cloud;
};

template <typename Page> void startPage(Page &page, Device &device) {
    page.setContext(device.context());
    page.start();
    QTRY_VERIFY(page.school()->isLoaded());
    page.school()->choose(demoSchool);
}

// Whether the device's cloud sign-in holds a user afterwards.
bool studentSignsIn(Device &device) {
    LoginModel page;
    startPage(page, device);
    page.setEmail(demoEmail);
    page.setPassword(demoPassword);
    QCoro::waitFor(page.signIn());
    return device.auth.loggedIn();
}

bool parentSignsIn(Device &device) {
    ParentalCodeModel page;
    startPage(page, device);
    page.setEmail(demoEmail);
    page.pinCode()->setText(demoParentCode);
    QCoro::waitFor(page.signIn());
    return device.auth.loggedIn();
}

} // namespace

// A student and their parent sign in with the student's e-mail address, each on their own device
// with their own secret (password or code).
class TestSharedCloudAccount : public QObject {
    Q_OBJECT

private slots:
    void bothRolesStaySignedIn_data() {
        QTest::addColumn<bool>("parentFirst");
        QTest::newRow("student first") << false;
        QTest::newRow("parent first") << true;
    }

    void bothRolesStaySignedIn() {
        QFETCH(bool, parentFirst);
        PageFixture f;
        Device student(f);
        Device parent(f);
        if (parentFirst) {
            QVERIFY(parentSignsIn(parent));
            QVERIFY(studentSignsIn(student));
        } else {
            QVERIFY(studentSignsIn(student));
            QVERIFY(parentSignsIn(parent));
        }
        QVERIFY(student.signedInAfterRestart());
        QVERIFY(parent.signedInAfterRestart());
        QVERIFY(student.auth.currentUserUid() != parent.auth.currentUserUid());
    }
};

QTEST_MAIN(TestSharedCloudAccount)
#include "tst_shared_cloud_account.moc"
