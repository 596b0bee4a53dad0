#pragma once

#include "app_state.h"
#include "backend/analytics/analytics_logger.h"
#include "dev_backend.h"
#include "memory_credential_store.h"
#include "recording_analytics_sink.h"
#include "recording_url_launcher.h"
#include "shell/app_services.h"

#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <memory>

// The shared services over the in-process local backend, signed in as the demo student past
// the first start and the rating prompt, with the application's page registry, recorded events
// and a recording URL launcher: what the home page's views and the screenshots run on.
class HomeViewFixture {
public:
    explicit HomeViewFixture(DevBackendOptions options = {});

    AppServices &services() { return *m_services; }
    VTAppState &state() { return *m_state; }
    RecordingUrlLauncher &launcher() { return m_launcher; }
    RecordingAnalyticsSink &events() { return m_sink; }
    // The page models' random source (the rating prompt's draw).
    QRandomGenerator &random() { return m_random; }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<PreferencesStore> m_prefs;
    MemoryCredentialStore m_credentials;
    std::unique_ptr<VTAppState> m_state;
    QNetworkAccessManager m_network;
    std::unique_ptr<DevBackend> m_server;
    std::unique_ptr<ApiManager> m_api;
    RecordingAnalyticsSink m_sink;
    RecordingUrlLauncher m_launcher;
    QRandomGenerator m_random;
    std::unique_ptr<AnalyticsLogger> m_analytics;
    AppStateNotifier m_notifier;
    std::unique_ptr<VTRouter> m_router;
    SnackBarService m_snackBars;
    std::unique_ptr<AppServices> m_services;
};
