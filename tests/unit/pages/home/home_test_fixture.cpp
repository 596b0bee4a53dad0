#include "home_test_fixture.h"

#include "demo_student.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

HomeFixture::HomeFixture(QDateTime clock)
    : now(std::move(clock)) {
    prefs = std::make_unique<PreferencesStore>(folder.path());
    state = std::make_unique<VTAppState>(*prefs, credentials);
    DevBackendOptions options;
    options.clock = [this] { return now; };
    server = std::make_unique<DevBackend>(options);
    server->listenOnLoopback(0);
    api = std::make_unique<ApiManager>(network);
    analytics = std::make_unique<AnalyticsLogger>(sink, [] { return u"unset"_s; });
    QObject::connect(&snackBars, &SnackBarService::currentChanged, &snackBars, [this] {
        if (snackBars.isShowing())
            notices.append(snackBars.text());
    });
    context.appState = state.get();
    context.snackBars = &snackBars;
    context.backend = BackendEndpoint{api.get(), server->baseUrl()};
    context.analytics = analytics.get();
    context.now = [this] { return now; };
    context.random = &random;

    signInDemoStudent(context.backend, *state);

    model = std::make_unique<HomePageModel>();
    model->setContext(context);
    model->hooks() = {};
    model->hooks().refreshToken = [this]() -> QCoro::Task<bool> {
        ++refreshCalls;
        co_return false;
    };
}

void HomeFixture::control(const char *action, const Json &body) {
    QCoro::waitFor(postJsonCall(context.backend, u"control"_s, u"/__control/"_s + QLatin1String(action),
                                Json::object(), body));
}
