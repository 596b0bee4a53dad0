#pragma once

#include "home_test_fixture.h"

#include <QSignalSpy>

#include <benchmark/benchmark.h>

// Stores the local backend's sample week of the given Monday as a load does (marked at the
// fixture's clock) and tells the store's watchers once.
void storeSampleWeek(HomeFixture &home, QDate monday);

// Counts the rows the page's lists tell their views of: changed rows, rows of a reset list and
// the rows of a new week table.
struct RowCounter {
    explicit RowCounter(HomePageModel &model);
    qsizetype rows = 0;
};

// A home page over the stored sample week of monday at now, its lists watched. Event recording
// is off, as for a user who did not agree to analytics, so that long runs measure the page and
// not a growing event list.
struct WatchedHomePage {
    WatchedHomePage(QDate monday, QDateTime now);
    // Rebuilds of the page's lists and rows told to its views, per iteration.
    void report(benchmark::State &state) const;

    HomeFixture home;
    QSignalSpy rebuilds;
    RowCounter rows;
};
