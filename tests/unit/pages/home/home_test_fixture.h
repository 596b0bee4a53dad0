#pragma once

#include "home_page/home_page_model.h"
#include "page_fixture.h"

#include <QRandomGenerator>

#include <memory>

// A home page model over the page services with a fixed clock, signed in as the demo student.
struct HomeFixture {
    explicit HomeFixture(QDateTime now);

    // Sends a "/__control/..." switch to the backend over HTTP.
    void control(const char *action, const Json &body = Json::object());
    void failTimetable(int status) { control("fault", {{"path", "/api/timetable"}, {"status", status}}); }

    QDateTime now;
    PageFixture page;
    // The services the home tests reach directly.
    VTAppState *const state = &page.state;
    DevBackend *const server = &page.server;
    RecordingAnalyticsSink &sink = page.sink;
    const QStringList &notices = page.notices;
    QRandomGenerator random{7};
    AppContext context;
    std::unique_ptr<HomePageModel> model;
    int refreshCalls = 0;
};
