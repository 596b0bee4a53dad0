#pragma once

#include "app_state.h"
#include "backend/analytics/analytics_logger.h"
#include "dev_backend.h"
#include "memory_credential_store.h"
#include "shell/app_services.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <memory>

// The shared services over the in-process local backend, signed in as the demo student past
// the first start, with the application's page registry: what the home page's views and the
// screenshots run on.
class HomeViewFixture {
public:
    explicit HomeViewFixture(DevBackendOptions options = {});

    AppServices &services() { return *m_services; }
    VTAppState &state() { return *m_state; }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<PreferencesStore> m_prefs;
    MemoryCredentialStore m_credentials;
    std::unique_ptr<VTAppState> m_state;
    QNetworkAccessManager m_network;
    std::unique_ptr<DevBackend> m_server;
    std::unique_ptr<ApiManager> m_api;
    CollectionOffSink m_sink;
    std::unique_ptr<AnalyticsLogger> m_analytics;
    AppStateNotifier m_notifier;
    std::unique_ptr<VTRouter> m_router;
    SnackBarService m_snackBars;
    std::unique_ptr<AppServices> m_services;
};
