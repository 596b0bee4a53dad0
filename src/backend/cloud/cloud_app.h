#pragma once

#include <QString>

class ApiManager;

// The cloud client's options, one set for the whole application (a deployment setting), and the
// REST base addresses of its account, token and document services.
struct CloudClientOptions {
    QString apiKey;
    QString appId;
    QString messagingSenderId;
    QString projectId;
    QString authDomain;
    QString storageBucket;
    QString measurementId;
    QString authBaseUrl;
    QString tokenBaseUrl;
    QString documentsBaseUrl;

    static CloudClientOptions fromBuildConfig();
};

// The process's default cloud app: the options and the transport its REST calls use.
struct CloudApp {
    CloudClientOptions options;
    ApiManager *api = nullptr;
};

struct CloudAppStart {
    CloudApp *app = nullptr; // none when the start failed
    QString error;
};

// Registers the default app when the process has none yet, else gives the existing one. Options
// without an API key or project, or with a base address that is not http(s), fail the start.
CloudAppStart initializeCloudApp(ApiManager &api, const CloudClientOptions &options);
// The start-up step: starts the cloud client (analytics collection stays off for the whole run)
// and prints whether it started; none when it failed, and the program goes on without it.
CloudApp *startCloudClient(ApiManager &api, const CloudClientOptions &options);
