#pragma once

#include "backend/analytics/analytics_logger.h"
#include "backend/api_requests/api_call_support.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <functional>

class AppStateNotifier;
class CloudAccounts;
class SnackBarService;
class UrlLauncher;
class VTAppState;
class VTRouter;

// The services every page model works with. main() wires the real ones; tests pass fakes.
struct AppContext {
    VTAppState *appState = nullptr;
    VTRouter *router = nullptr;
    AppStateNotifier *notifier = nullptr;
    SnackBarService *snackBars = nullptr;
    BackendEndpoint backend{};
    const AnalyticsLogger *analytics = &AnalyticsLogger::collectionOff();
    UrlLauncher *urlLauncher = nullptr;
    // The cloud accounts that mirror the backend sign-ins; none when no cloud client runs.
    CloudAccounts *cloudAccounts = nullptr;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    QRandomGenerator *random = QRandomGenerator::global();
};
