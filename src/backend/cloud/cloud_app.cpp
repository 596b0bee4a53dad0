/*
 * Holds the process's single cloud app and checks the client options before creating it.
 * defaultApp keeps the instance in a function-local static, so initializeCloudApp creates it at
 * most once, and later calls get the first app back whatever options they pass. optionsError
 * checks the key, the project and the three service addresses in that order and reports only the
 * first problem it finds. startCloudClient wraps the start, logging either the error or a start
 * line and passing the app pointer on.
 */
#include "backend/cloud/cloud_app.h"

#include <build_config.h>

#include <QDebug>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<CloudApp> &defaultApp() {
    // Empty on first use; the pointers handed out by initializeCloudApp point at the app this
    // owner holds.
    static std::unique_ptr<CloudApp> app;
    return app;
}

bool isWebAddress(const QString &address) {
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"https"_s || url.scheme() == u"http"_s) &&
           !url.host().isEmpty();
}

QString optionsError(const CloudClientOptions &options) {
    if (options.apiKey.isEmpty())
        return u"The cloud client options have no API key."_s;
    if (options.projectId.isEmpty())
        return u"The cloud client options have no project identifier."_s;
    // The first failing address is quoted in the error; an empty address also fails, since it has
    // no scheme.
    for (const QString &address : {options.authBaseUrl, options.tokenBaseUrl, options.documentsBaseUrl})
        if (!isWebAddress(address))
            return u"The cloud service address \"%1\" is not a web address."_s.arg(address);
    return {};
}

} // namespace

CloudClientOptions CloudClientOptions::fromBuildConfig() {
    // Each build setting is read as Latin-1; of these, the API key, the project identifier and the
    // three base addresses are what initializeCloudApp checks.
    return {
        .apiKey = QString::fromLatin1(BuildConfig::cloudApiKey),
        .appId = QString::fromLatin1(BuildConfig::cloudAppId),
        .messagingSenderId = QString::fromLatin1(BuildConfig::cloudSenderId),
        .projectId = QString::fromLatin1(BuildConfig::cloudProjectId),
        .authDomain = QString::fromLatin1(BuildConfig::cloudAuthDomain),
        .storageBucket = QString::fromLatin1(BuildConfig::cloudStorageBucket),
        .measurementId = QString::fromLatin1(BuildConfig::cloudMeasurementId),
        .authBaseUrl = QString::fromLatin1(BuildConfig::cloudAuthAddress),
        .tokenBaseUrl = QString::fromLatin1(BuildConfig::cloudTokenAddress),
        .documentsBaseUrl = QString::fromLatin1(BuildConfig::cloudDocumentsAddress),
    };
}

CloudAppStart initializeCloudApp(ApiManager &api, const CloudClientOptions &options) {
    // An app already exists, so the options passed in this time are neither checked nor used.
    if (defaultApp())
        return {defaultApp().get(), {}};
    if (QString error = optionsError(options); !error.isEmpty())
        return {nullptr, error};
    // The app stores a pointer to api, so the ApiManager must outlive the default app.
    defaultApp() = std::make_unique<CloudApp>(CloudApp{options, &api});
    return {defaultApp().get(), {}};
}

CloudApp *startCloudClient(ApiManager &api, const CloudClientOptions &options) {
    const CloudAppStart start = initializeCloudApp(api, options);
    if (!start.app) {
        qDebug().noquote() << u"Firebase Init Error: "_s + start.error;
        return nullptr;
    }
    qDebug().noquote() << u"Windows erkannt: Firebase Plugins im Silent-Mode."_s;
    return start.app;
}
