#pragma once

#include "app_context.h"
#include "app_state.h"
#include "auth/app_state_notifier.h"
#include "backend/api_requests/api_manager.h"
#include "backend/cloud/firebase_auth_manager.h"
#include "backend/cloud/firebase_cloud_accounts.h"
#include "demo_account.h"
#include "dev_backend.h"
#include "manual_notice_timer.h"
#include "memory_credential_store.h"
#include "recording_analytics_sink.h"
#include "recording_server.h"
#include "recording_url_launcher.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

#include <QMap>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

// One request as it left the program.
struct SentRequest {
    QByteArray method;
    QString path;
    QByteArray authorization;
    QString text() const;
};

// The network of the process, noting every request it sends.
class RecordingNetwork : public QNetworkAccessManager {
public:
    QList<SentRequest> sent;
    // Called with each request before it leaves.
    std::function<void(const SentRequest &)> onSend;
    QStringList sentTexts(const QString &pathPrefix = QStringLiteral("/api/")) const;
    // Requests whose answer has not arrived yet.
    int inFlight = 0;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override;
};

// The services of a page, in memory: the local backend in process (or a server that gives one
// scripted answer to every request), the state store, the router, the snack bars (on the test's own
// time) and a recording analytics sink.
class PageFixture {
public:
    enum Backend { LocalBackend, ScriptedServer };
    // The router shows the views of pages (none by default: every page shows the placeholder).
    explicit PageFixture(Backend backend = LocalBackend, DevBackendOptions backendOptions = {},
                         PageRegistry pages = {});

    AppContext context();
    // A fault on one backend path (see the local backend's fault switches).
    void fault(const QString &path, const Fault &fault);
    Json storedState() const;
    // The cloud sign-ins ("signIn") and account creations ("create") so far, in order.
    QStringList cloudCalls() const;
    // The stored state when the first cloud sign-in or account creation left.
    std::optional<Json> stateAtFirstCloudCall;
    // A cloud account that exists before the test, and nobody signed in.
    void addCloudAccount(const QString &email, const QString &password);
    QString lastNotice() const { return notices.value(notices.size() - 1); }
    QColor lastNoticeColor() const { return m_lastNoticeColor; }
    // Lets every notice on screen and queued run its time.
    void runOutNotices();
    // The arguments of the topmost page.
    Json pageArguments() const { return router.currentRoute()->page.arguments; }

    QTemporaryDir folder;
    MemoryCredentialStore credentials;
    PreferencesStore prefs;
    VTAppState state;
    DevBackend server;
    RecordingServer scripted;
    RecordingNetwork network;
    ApiManager api;
    AppStateNotifier notifier;
    VTRouter router;
    ManualNoticeTimer noticeTime;
    SnackBarService snackBars;
    QStringList notices; // every notice shown, in order
    RecordingAnalyticsSink sink;
    AnalyticsLogger analytics;
    CloudApp cloudApp;
    FirebaseAuthManager auth;
    FirebaseCloudAccounts cloud;
    RecordingUrlLauncher launcher;

private:
    QString m_backendUrl;
    QColor m_lastNoticeColor;
};

#define QCOMPARE_JSON(actual, expected)                                                                      \
    QCOMPARE(QByteArray::fromStdString(writeJson(actual)),                                                   \
             QByteArray::fromStdString(writeJson(Json(expected))))
