#pragma once

#include "app_context.h"
#include "app_state.h"
#include "backend/api_requests/api_manager.h"
#include "dev_backend.h"
#include "home_page/home_page_model.h"
#include "memory_credential_store.h"
#include "vantor/storage/preferences_store.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <memory>

// A home page model over a state store holding the local backend's full sample week, with a
// clock the benchmark sets; signed in at the in-process local backend for loads.
struct HomeBench {
    HomeBench();

    // Stores the sample week of the given Monday as a load does, and tells the store's watchers.
    void storeWeek(QDate monday);

    QDateTime now;
    QTemporaryDir folder;
    std::unique_ptr<PreferencesStore> prefs;
    MemoryCredentialStore credentials;
    std::unique_ptr<VTAppState> state;
    QNetworkAccessManager network;
    std::unique_ptr<DevBackend> server;
    std::unique_ptr<ApiManager> api;
    AppContext context;
    std::unique_ptr<HomePageModel> model;
};

// Counts the rows the page's lists tell their views of: changed rows, rows of a reset list and
// the rows of a new week table.
struct RowCounter {
    explicit RowCounter(HomePageModel &model);
    qsizetype rows = 0;
};
