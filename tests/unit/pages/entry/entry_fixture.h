#pragma once

#include "app_context.h"
#include "app_state.h"
#include "backend/api_requests/api_manager.h"
#include "backend/cloud/firebase_auth_manager.h"
#include "dev_backend.h"
#include "firebase_cloud_accounts.h"
#include "memory_credential_store.h"
#include "recording_analytics_sink.h"
#include "vantor/kit/url_launcher.h"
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

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override;
};

class RecordingUrlLauncher : public UrlLauncher {
public:
    RecordingUrlLauncher()
        : UrlLauncher(nullptr) {}
    QList<QUrl> opened;

protected:
    bool open(const QUrl &url) override {
        opened.append(url);
        return true;
    }
};

// The services of a page over the local backend, in memory.
class EntryFixture {
public:
    EntryFixture();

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
    QString lastNotice() const { return m_lastNotice; }
    QColor lastNoticeColor() const { return m_lastNoticeColor; }

    QTemporaryDir folder;
    MemoryCredentialStore credentials;
    PreferencesStore prefs;
    VTAppState state;
    DevBackend server;
    RecordingNetwork network;
    ApiManager api;
    AppStateNotifier notifier;
    VTRouter router;
    SnackBarService snackBars;
    RecordingAnalyticsSink sink;
    AnalyticsLogger analytics;
    CloudApp cloudApp;
    FirebaseAuthManager auth;
    FirebaseCloudAccounts cloud;
    RecordingUrlLauncher launcher;
    const QList<QUrl> &launched = launcher.opened;

private:
    QString m_lastNotice;
    QColor m_lastNoticeColor;
};

#define QCOMPARE_JSON(actual, expected)                                                                      \
    QCOMPARE(QByteArray::fromStdString(writeJson(actual)),                                                   \
             QByteArray::fromStdString(writeJson(Json(expected))))

inline const QString demoSchool = QStringLiteral("Gymnasium Münsterplatz");
inline const QString demoEmail = QStringLiteral("lena.meier@gymi-muensterplatz.ch");
inline const QString demoPassword = QStringLiteral("Tafelo-Demo-2026");
inline const QString demoParentCode = QStringLiteral("482913");
