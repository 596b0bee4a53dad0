/*
 * Bundles everything a page model reads through its context: temporary preferences, in-memory
 * credentials, app state, router, a recording loopback server, network and API managers, and an
 * analytics logger that writes into a recording sink. Members are built in declaration order and
 * later ones take earlier ones as arguments, so prefs needs folder, state needs prefs and
 * credentials, and api needs network; reordering them would hand over unconstructed objects.
 * context() copies pointers to these members, so the fixture must outlive any model given that
 * context.
 */
#pragma once

#include "app_context.h"
#include "app_state.h"
#include "backend/api_requests/api_manager.h"
#include "memory_credential_store.h"
#include "recording_server.h"
#include "vantor/nav/vt_router.h"
#include "vantor/storage/preferences_store.h"

#include <QNetworkAccessManager>
#include <QStringList>
#include <QTemporaryDir>

// Records event names in order.
class RecordingSink : public AnalyticsSink {
public:
    // Keeps every event name in order but only the most recent parameters, overwriting earlier
    // ones.
    void logEvent(const QString &name, const Json &parameters) override {
        events.append(name);
        lastParameters = parameters;
    }
    QStringList events;
    Json lastParameters;
};

// The services of a page model over a recording loopback server, with its own preferences.
struct CafeteriaFixture {
    QTemporaryDir folder;
    PreferencesStore prefs{folder.path()};
    MemoryCredentialStore credentials;
    VTAppState state{prefs, credentials};
    AppStateNotifier notifier;
    VTRouter router{&notifier, PageRegistry{}};
    RecordingServer server;
    QNetworkAccessManager network;
    ApiManager api{network};
    RecordingSink sink;
    AnalyticsLogger analytics{sink, [] { return QStringLiteral("unset"); }};

    AppContext context() {
        AppContext context;
        context.appState = &state;
        context.router = &router;
        context.notifier = &notifier;
        // Points the API manager at the loopback server's base URL.
        context.backend = BackendEndpoint{&api, QString::fromLatin1(server.baseUrl())};
        context.analytics = &analytics;
        return context;
    }

    // The parameters of the topmost page.
    Json pageArguments() const { return router.currentRoute()->page.arguments; }
};
