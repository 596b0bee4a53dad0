/*
 * Sets up a home page model over a state that holds a stored sample week, with a clock the
 * benchmark moves. The construction order matters. The store and state come first; then the
 * context gets the state and a clock. The local backend starts with the same clock, and the
 * sign-in runs against its URL. The first week is stored before the model is created. The model
 * takes the context last, so it starts from a stored week.
 */
#include "home_page_fixture.h"

#include "demo_student.h"
#include "home_page/timetable_answer.h"
#include "timetable_sample.h"
#include "vantor/custom_functions/timetable_functions.h"

HomeBench::HomeBench()
    : now(QDate(2026, 12, 16), QTime(9, 50)) {
    prefs = std::make_unique<PreferencesStore>(folder.path());
    state = std::make_unique<VTAppState>(*prefs, credentials);
    context.appState = state.get();
    // Both clocks read now through this, so one assignment moves the page and the backend
    // together.
    context.now = [this] { return now; };
    DevBackendOptions options;
    options.clock = [this] { return now; };
    server = std::make_unique<DevBackend>(options);
    server->listenOnLoopback(0);
    api = std::make_unique<ApiManager>(network);
    // The base URL is read only after the server listens.
    context.backend = BackendEndpoint{api.get(), server->baseUrl()};
    signInDemoStudent(context.backend, *state);
    storeWeek(QDate(2026, 12, 14));
    model = std::make_unique<HomePageModel>();
    model->setContext(context);
}

void HomeBench::storeWeek(QDate monday) {
    std::optional<TimetableAnswer> answer = readTimetableAnswer(timetableAnswer(monday, now));
    // The current lesson is marked at the context clock before storing, as a load does.
    setCurrentLesson(answer->week.timetable, context.now);
    storeTimetableAnswer(*state, std::move(*answer));
}

RowCounter::RowCounter(HomePageModel &model) {
    for (int day = 0; day < 5; ++day) {
        DaySlotsModel *list = model.dayModel(day);
        QObject::connect(list, &DaySlotsModel::dataChanged, list,
                         [this](const QModelIndex &top, const QModelIndex &bottom) {
                             // A change of rows 2 to 4 adds 3.
                             rows += bottom.row() - top.row() + 1;
                         });
        // After a reset, the whole list counts as rows told.
        QObject::connect(list, &DaySlotsModel::modelReset, list, [this, list] { rows += list->rowCount(); });
    }
    QObject::connect(&model, &HomePageModel::tableItemsChanged, &model,
                     [this, &model] { rows += model.tableItems().size(); });
}
