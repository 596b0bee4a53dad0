#pragma once

#include "page_fixture.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <functional>

// The page services over the local backend, signed in as the demo student with both tokens, so
// that the application's own token renewal runs.
struct GradesFixture {
    GradesFixture();

    // Every notice shown, as "text|#aarrggbb|milliseconds"; the queue is emptied.
    QStringList drainNotices();
    // The store's busy flag as each store notification saw it.
    QList<bool> refreshingSeen;

    PageFixture page;
    AppContext context;
};

// The application's token renewal without the device-token upload it starts after a success,
// whose notices arrive at their own time.
std::function<QCoro::Task<bool>()> renewalOver(const AppContext &context);

// A course record with the given name, average and flags (null for an absent key).
Json course(const char *name, const Json &average, const Json &extraInfo = Json::object());
