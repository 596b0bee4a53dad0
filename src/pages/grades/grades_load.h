#pragma once

#include "actions/shared_load.h"
#include "app_context.h"

#include <functional>
#include <memory>

// What a grades page adds to its load of the current grades.
struct GradesLoadOptions {
    // The grades tab: the store's isRefreshingGrade is set while a request of this page runs,
    // until the last one has ended.
    bool marksRefreshing = false;
    std::shared_ptr<int> running = std::make_shared<int>(0);
    // The backend answered 404: the page shows the access-denied card.
    std::function<void()> denied{};
    std::function<QCoro::Task<bool>()> renew{};
    // Runs before the first attempt, the renewal and the repeat.
    std::function<void()> step{};
    QPointer<QObject> page;
    LoadSerial serial = std::make_shared<quint64>(0);
};

// GET "/api/grades" with the store's access token ("Custom" in parental mode), stored when the
// answer holds a "data" list and an "info" object: the list, the summary, "Noten aktualisiert!",
// one store notification. Any other answer stores nothing.
SharedLoad gradesLoad(const AppContext &context, GradesLoadOptions options);
