/*
 * Assembles a page's services in memory for tests and records what they do. RecordingNetwork notes
 * each request, hands it to onSend and counts it in flight until its reply finishes. PageFixture
 * builds store, backend, router, notices and cloud client in member order, then hooks the network
 * to snapshot the state before the first cloud sign-in or account creation, and the snack bars to
 * log each notice shown. Tests read these records through cloudCalls, sentTexts, lastNotice and
 * storedState.
 */
#include "page_fixture.h"

#include "app_state_fields.h"
#include "custom_code/navigation/route_resolution.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>

using namespace Qt::StringLiterals;

// Method, path and only the authorization scheme, e.g. "GET /api/grades Bearer", so tokens stay
// out of test output; without authorization just "GET /api/grades".
QString SentRequest::text() const {
    return QString::fromLatin1(method) + u' ' + path + (authorization.isEmpty() ? QString() : u" "_s) +
           QString::fromLatin1(authorization.split(' ').value(0));
}

QStringList RecordingNetwork::sentTexts(const QString &pathPrefix) const {
    QStringList texts;
    for (const SentRequest &request : sent)
        if (request.path.startsWith(pathPrefix))
            texts.append(request.text());
    return texts;
}

QNetworkReply *RecordingNetwork::createRequest(Operation op, const QNetworkRequest &request,
                                               QIODevice *data) {
    // A custom verb set on the request wins over the operation's name; an operation not in the
    // table, such as HEAD, gives an empty method.
    const QByteArray verb = request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray();
    static const QHash<Operation, QByteArray> names{
        {GetOperation, "GET"}, {PostOperation, "POST"}, {PutOperation, "PUT"}, {DeleteOperation, "DELETE"}};
    sent.append(
        {verb.isEmpty() ? names.value(op) : verb, request.url().path(), request.rawHeader("Authorization")});
    if (onSend)
        onSend(sent.constLast());
    // The base class still sends the request; it is recorded before it leaves.
    QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, data);
    ++inFlight;
    // inFlight lets a test wait until every reply has arrived.
    connect(reply, &QNetworkReply::finished, this, [this] { --inFlight; });
    return reply;
}

namespace {
// The cloud client's addresses on the local backend, which starts listening for it.
CloudApp listeningCloudApp(DevBackend &server, ApiManager &api) {
    // Port 0 picks a free port; all three cloud endpoints become paths under the local backend's
    // base URL.
    server.listenOnLoopback(0);
    const QString base = server.baseUrl();
    CloudApp app{CloudClientOptions::fromBuildConfig(), &api};
    app.options.authBaseUrl = base + u"/identitytoolkit.googleapis.com/v1"_s;
    app.options.tokenBaseUrl = base + u"/securetoken.googleapis.com/v1"_s;
    app.options.documentsBaseUrl = base + u"/firestore.googleapis.com/v1"_s;
    return app;
}
} // namespace

// Members are built in declaration order: prefs loads before state reads it, and m_backendUrl
// comes last, after listeningCloudApp started the server listening, so it gets the server's live
// address.
PageFixture::PageFixture(Backend backend, DevBackendOptions backendOptions, PageRegistry pages)
    : prefs(folder.path())
    , state((prefs.load(), prefs), credentials)
    , server(std::move(backendOptions))
    , api(network)
    , router(&notifier, appRoutes(), std::move(pages))
    , snackBars(noticeTime)
    , analytics(sink, [] { return u"unset"_s; })
    , cloudApp(listeningCloudApp(server, api))
    , auth(&cloudApp, credentials, &snackBars)
    , cloud(auth)
    , launcher(&snackBars)
    , m_backendUrl(backend == ScriptedServer ? QString::fromLatin1(scripted.baseUrl()) : server.baseUrl()) {
    // Blocks until the persisted state is read, so tests start on a loaded store.
    QCoro::waitFor(state.initializePersistedState());
    auth.setAnalytics(&analytics);
    network.onSend = [this](const SentRequest &request) {
        // Only the first matching request takes the snapshot; addCloudAccount resets it.
        if (!stateAtFirstCloudCall && (request.path.endsWith(u"accounts:signInWithPassword"_s) ||
                                       request.path.endsWith(u"accounts:signUp"_s)))
            stateAtFirstCloudCall = appStateFields(state);
    };
    QObject::connect(&snackBars, &SnackBarService::currentChanged, &snackBars, [this] {
        // A change to no notice is not logged.
        if (snackBars.isShowing()) {
            notices.append(snackBars.text());
            m_lastNoticeColor = snackBars.backgroundColor();
        }
    });
}

// Built fresh on each call, so a copy may be edited, as HomeViewFixture does, without touching the
// fixture.
AppContext PageFixture::context() {
    return AppContext{
        .appState = &state,
        .router = &router,
        .notifier = &notifier,
        .snackBars = &snackBars,
        .backend = BackendEndpoint{&api, m_backendUrl, &state.signInEpoch()},
        .analytics = &analytics,
        .urlLauncher = &launcher,
        .cloudAccounts = &cloud,
    };
}

void PageFixture::fault(const QString &path, const Fault &fault) {
    server.faults().set(path, fault);
}

// Other requests are ignored; the order is that of sending.
QStringList PageFixture::cloudCalls() const {
    QStringList calls;
    for (const SentRequest &request : network.sent) {
        if (request.path.endsWith(u"accounts:signInWithPassword"_s))
            calls.append(u"signIn"_s);
        else if (request.path.endsWith(u"accounts:signUp"_s))
            calls.append(u"create"_s);
    }
    return calls;
}

// Creates the account through the real client and signs out, then clears the network log, the
// analytics and the snapshot so the test sees only its own calls.
void PageFixture::addCloudAccount(const QString &email, const QString &password) {
    QCoro::waitFor(auth.createAccountWithEmail(email, password));
    QCoro::waitFor(auth.signOut());
    network.sent.clear();
    sink.clear();
    stateAtFirstCloudCall.reset();
}

void PageFixture::runOutNotices() {
    // Each runOut may bring on the next queued notice, so it loops until none is showing.
    while (noticeTime.runOut()) {
    }
}

Json PageFixture::storedState() const {
    return appStateFields(state);
}
