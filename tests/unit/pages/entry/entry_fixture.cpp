/*
 * Implements the sign-in page test fixture's helpers. RecordingNetwork notes the method, path and
 * Authorization header of every request before handing it to the real network. FakeCloudAccounts
 * keeps accounts in memory, records each sign-in and account creation, and snapshots the stored
 * state at the first such call. EntryFixture builds the stores, dev backend, router, analytics and
 * cloud services in member order, then exposes them to pages through one AppContext. It also
 * remembers the text and colour of the last snack bar that was shown.
 */
#include "entry_fixture.h"

#include "app_state_fields.h"

#include <QNetworkRequest>
#include <QTest>

using namespace Qt::StringLiterals;

// Summarises a request as "METHOD path scheme", keeping only the first word of the Authorization
// header so the token itself never appears. For example, GET to /api/grades with "Bearer xyz"
// becomes "GET /api/grades Bearer". With no header the text is just "GET /api/grades".
QString SentRequest::text() const {
    return QString::fromLatin1(method) + u' ' + path + (authorization.isEmpty() ? QString() : u" "_s) +
           QString::fromLatin1(authorization.split(' ').value(0));
}

// Keeps only the requests whose path starts with the prefix, in the order they were sent; by
// default this means backend API calls.
QStringList RecordingNetwork::sentTexts(const QString &pathPrefix) const {
    QStringList texts;
    for (const SentRequest &request : sent)
        if (request.path.startsWith(pathPrefix))
            texts.append(request.text());
    return texts;
}

QNetworkReply *RecordingNetwork::createRequest(Operation op, const QNetworkRequest &request,
                                               QIODevice *data) {
    // A custom verb set on the request takes precedence over the operation; operations missing
    // from the table map to an empty method.
    const QByteArray verb = request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray();
    static const QHash<Operation, QByteArray> names{
        {GetOperation, "GET"}, {PostOperation, "POST"}, {PutOperation, "PUT"}, {DeleteOperation, "DELETE"}};
    sent.append(
        {verb.isEmpty() ? names.value(op) : verb, request.url().path(), request.rawHeader("Authorization")});
    return QNetworkAccessManager::createRequest(op, request, data);
}

// The stored state is captured only on the first recorded call, so later calls cannot overwrite
// the snapshot taken before any cloud work.
void FakeCloudAccounts::noteCall(const QString &call) {
    if (!stateAtFirstCall)
        stateAtFirstCall = appStateFields(m_state);
    calls.append(call);
}

// An injected failure is returned before any check. Otherwise sign-in succeeds only for a known
// email with exactly the matching password.
QCoro::Task<CloudAccountOutcome> FakeCloudAccounts::signInWithEmail(QString email, QString password) {
    noteCall(u"signIn "_s + email + u' ' + password);
    if (failWith)
        co_return CloudAccountOutcome{false, failWith};
    signedIn = accounts.contains(email) && accounts.value(email) == password;
    co_return CloudAccountOutcome{signedIn, std::nullopt};
}

// Creating an account for an email that already exists fails without an error and leaves the old
// password. A new account is stored and signed in at once.
QCoro::Task<CloudAccountOutcome> FakeCloudAccounts::createAccountWithEmail(QString email, QString password) {
    noteCall(u"create "_s + email + u' ' + password);
    if (failWith)
        co_return CloudAccountOutcome{false, failWith};
    if (accounts.contains(email))
        co_return CloudAccountOutcome{false, std::nullopt};
    accounts.insert(email, password);
    signedIn = true;
    co_return CloudAccountOutcome{true, std::nullopt};
}

// Sign-out is recorded in calls but not through noteCall, so it never triggers the state snapshot.
QCoro::Task<> FakeCloudAccounts::signOut() {
    calls.append(u"signOut"_s);
    signedIn = false;
    co_return;
}

QCoro::Task<QString> FakeCloudAccounts::verifyEmail(QString typed) {
    co_return typed;
}

// Members are initialised in their declaration order in the header; prefs needs folder, and state
// needs prefs and credentials. The comma expression loads the preferences from disk before the
// state is built on them.
EntryFixture::EntryFixture()
    : prefs(folder.path())
    , state((prefs.load(), prefs), credentials)
    , api(network)
    , router(&notifier, {})
    , analytics(sink, [] { return QString(); })
    , cloud(state) {
    // The persisted state must be fully initialised before any page reads it, so the coroutine is
    // run to completion here.
    QCoro::waitFor(state.initializePersistedState());
    // Port 0 lets the system choose any free port; the chosen address is later handed to pages
    // through the context's baseUrl.
    server.listenOnLoopback(0);
    // The text and colour are taken only while a snack bar is showing, so hiding it keeps the last
    // notice readable by the test.
    QObject::connect(&snackBars, &SnackBarService::currentChanged, &snackBars, [this] {
        if (snackBars.isShowing()) {
            m_lastNotice = snackBars.text();
            m_lastNoticeColor = snackBars.backgroundColor();
        }
    });
}

// Every service pointer refers to a member of this fixture, so a context must not outlive the
// fixture.
AppContext EntryFixture::context() {
    return AppContext{
        .appState = &state,
        .router = &router,
        .notifier = &notifier,
        .snackBars = &snackBars,
        .backend = BackendEndpoint{&api, server.baseUrl()},
        .analytics = &analytics,
        .urlLauncher = &launcher,
        .cloudAccounts = &cloud,
    };
}

// Installs the fault for one path on the dev backend; later requests to that path get the faulty
// answer.
void EntryFixture::fault(const QString &path, const Fault &fault) {
    server.faults().set(path, fault);
}

Json EntryFixture::storedState() const {
    return appStateFields(state);
}
