#pragma once

#include "page_fixture.h"
#include "shell/app_services.h"

#include <QRandomGenerator>

#include <memory>

// The page services signed in as the demo student past the first start and the rating prompt,
// with the application's page registry: what the home page's views and the screenshots run on.
class HomeViewFixture {
public:
    // now: the clock the page models read; unset: the system's.
    explicit HomeViewFixture(DevBackendOptions options = {}, std::function<QDateTime()> now = {});

    AppServices &services() { return *m_services; }
    VTAppState &state() { return m_page.state; }
    RecordingUrlLauncher &launcher() { return m_page.launcher; }
    RecordingAnalyticsSink &events() { return m_page.sink; }
    // The local backend the services talk to (its no-access areas and fault switches).
    DevBackend &server() { return m_page.server; }
    // The page models' random source (the rating prompt's draw).
    QRandomGenerator &random() { return m_random; }

private:
    PageFixture m_page;
    QRandomGenerator m_random;
    std::unique_ptr<AppServices> m_services;
};
