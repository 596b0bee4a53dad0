/*
 * Builds the home test fixture. It creates a page fixture on a local development backend whose
 * clock reads the fixture's mutable now, and points the context's clock and random generator at
 * the fixture as well. It then signs in the demo student and creates a home model. The model's
 * hooks are cleared, except for a token renewal that only counts its calls and reports failure.
 */
#include "home_test_fixture.h"

#include "backend/api_requests/api_calls.h"
#include "demo_student.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

// The clock lambdas capture this and read now on every call, so a test moves time just by
// assigning to now.
HomeFixture::HomeFixture(QDateTime clock)
    : now(std::move(clock))
    , page(PageFixture::LocalBackend, DevBackendOptions{.clock = [this] { return now; }})
    , context(page.context()) {
    // Without a router, setting the context again keeps the hooks set here (dialogs, renewal).
    context.router = nullptr;
    context.now = [this] { return now; };
    context.random = &random;

    signInDemoStudent(context.backend, *state);

    model = std::make_unique<HomePageModel>();
    model->setContext(context);
    // Resets every hook so no real dialog, walkthrough or renewal runs; each test installs only
    // the hooks it needs.
    model->hooks() = {};
    model->hooks().refreshToken = [this]() -> QCoro::Task<bool> {
        ++refreshCalls;
        co_return false;
    };
}

void HomeFixture::control(const char *action, const Json &body) {
    // Waits until the control call has finished, so the switch is in effect before the caller's
    // next line.
    QCoro::waitFor(postJsonCall(context.backend, u"control"_s, u"/__control/"_s + QLatin1String(action),
                                Json::object(), body));
}
