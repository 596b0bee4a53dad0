#pragma once

#include "home_test_fixture.h"

// Stores the local backend's sample week of the given Monday as a load does (marked at the
// fixture's clock) and tells the store's watchers once.
void storeSampleWeek(HomeFixture &home, QDate monday);

// Turns the fixture's event recording off, as for a user who did not agree to analytics, so that
// long runs measure the page and not a growing event list.
void muteAnalytics(HomeFixture &home);

// Counts the rows the page's lists tell their views of: changed rows, rows of a reset list and
// the rows of a new week table.
struct RowCounter {
    explicit RowCounter(HomePageModel &model);
    qsizetype rows = 0;
};
