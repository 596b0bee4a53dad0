#pragma once

#include "backend/analytics/analytics_logger.h"
#include "backend/api_requests/api_manager.h"
#include "backend/cloud/firebase_auth_manager.h"
#include "dev_backend.h"
#include "memory_credential_store.h"
#include "recording_analytics_sink.h"
#include "vantor/snack_bar_service.h"

#include <QNetworkAccessManager>

#include <memory>

// The cloud client against the local backend's cloud endpoints, with a fixed clock, a memory
// credential store and a recording analytics sink.
struct CloudFixture {
    static inline const QDateTime fixedNow = QDateTime(QDate(2026, 12, 14), QTime(9, 30), Qt::UTC);

    CloudFixture()
        : backend(DevBackendOptions{.clock = [] { return fixedNow; }}) {
        backend.listenOnLoopback(0);
        app.options = optionsFor(backend.baseUrl());
        app.api = &api;
    }

    static CloudClientOptions optionsFor(const QString &base) {
        CloudClientOptions options = CloudClientOptions::fromBuildConfig();
        options.authBaseUrl = base + QStringLiteral("/identitytoolkit.googleapis.com/v1");
        options.tokenBaseUrl = base + QStringLiteral("/securetoken.googleapis.com/v1");
        options.documentsBaseUrl = base + QStringLiteral("/firestore.googleapis.com/v1");
        return options;
    }

    // A new start of the program: a new manager over the same credential store.
    std::unique_ptr<FirebaseAuthManager> start() {
        auto manager = std::make_unique<FirebaseAuthManager>(&app, credentials, &snackBars);
        manager->setClock([] { return fixedNow; });
        return manager;
    }

    DevBackend backend;
    QNetworkAccessManager network;
    ApiManager api{network};
    CloudApp app;
    MemoryCredentialStore credentials;
    SnackBarService snackBars;
    RecordingAnalyticsSink sink;
};
