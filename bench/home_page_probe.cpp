/*
 * Stores a sample week into a HomeFixture and watches its page: RowCounter totals the rows the
 * lists report, and WatchedHomePage pairs that with a spy on viewChanged. The initial store's
 * signals are cleared, so report gives only iteration figures.
 */
#include "home_page_probe.h"

#include "custom_code/functions/timetable_functions.h"
#include "home_page/timetable_answer.h"
#include "timetable_sample.h"

void storeSampleWeek(HomeFixture &home, QDate monday) {
    std::optional<TimetableAnswer> answer = readTimetableAnswer(timetableAnswer(monday, home.now));
    // The week is marked at the fixture clock before storing, so stored lessons carry a current
    // state.
    setCurrentLesson(answer->week.timetable, home.context.now);
    storeTimetableAnswer(*home.state, std::move(*answer));
}

RowCounter::RowCounter(HomePageModel &model) {
    for (int day = 0; day < 5; ++day) {
        DaySlotsModel *list = model.dayModel(day);
        QObject::connect(list, &DaySlotsModel::dataChanged, list,
                         [this](const QModelIndex &top, const QModelIndex &bottom) {
                             rows += bottom.row() - top.row() + 1;
                         });
        QObject::connect(list, &DaySlotsModel::modelReset, list, [this, list] { rows += list->rowCount(); });
    }
    QObject::connect(&model, &HomePageModel::tableItemsChanged, &model,
                     [this, &model] { rows += model.tableItems().size(); });
}

WatchedHomePage::WatchedHomePage(QDate monday, QDateTime now)
    : home(std::move(now))
    , rebuilds(home.model.get(), &HomePageModel::viewChanged)
    , rows(*home.model) {
    // Analytics is switched off before setContext, so the page never records events into a growing
    // list.
    home.context.analytics = &AnalyticsLogger::collectionOff();
    home.model->setContext(home.context);
    storeSampleWeek(home, monday);
    // The initial store's rebuilds and rows are dropped, so only the benchmark iterations are
    // counted.
    rebuilds.clear();
    rows.rows = 0;
}

void WatchedHomePage::report(benchmark::State &state) const {
    const double iterations = double(state.iterations());
    // Per iteration: 50 rebuilds over 100 iterations gives 0.5.
    state.counters["rebuilds"] = double(rebuilds.size()) / iterations;
    state.counters["rowsChanged"] = double(rows.rows) / iterations;
}
