#pragma once

#include "app_context.h"
#include "app_state.h"
#include "backend/analytics/analytics_logger.h"
#include "backend/api_requests/api_calls.h"
#include "dev_backend.h"
#include "home_page/home_page_model.h"
#include "memory_credential_store.h"
#include "vantor/snack_bar_service.h"

#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <memory>

// Records analytics events by name.
class RecordingSink final : public AnalyticsSink {
public:
    void logEvent(const QString &name, const Json &) override { events.append(name); }
    QStringList events;
};

// A home page model over the in-process local backend with a fixed clock, signed in as the demo
// student.
struct HomeFixture {
    explicit HomeFixture(QDateTime now);

    // Sends a "/__control/..." switch to the backend over HTTP.
    void control(const char *action, const Json &body = Json::object());
    void failTimetable(int status) { control("fault", {{"path", "/api/timetable"}, {"status", status}}); }

    QDateTime now;
    QTemporaryDir folder;
    std::unique_ptr<PreferencesStore> prefs;
    MemoryCredentialStore credentials;
    std::unique_ptr<VTAppState> state;
    QNetworkAccessManager network;
    std::unique_ptr<DevBackend> server;
    std::unique_ptr<ApiManager> api;
    SnackBarService snackBars;
    QStringList notices;
    RecordingSink sink;
    std::unique_ptr<AnalyticsLogger> analytics;
    QRandomGenerator random{7};
    AppContext context;
    std::unique_ptr<HomePageModel> model;
    int refreshCalls = 0;
};
