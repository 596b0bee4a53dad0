/*
 * A page fixture signed in as the demo student, with both tokens stored so the application's
 * renewal can run. It records the store's busy flag on every change, and it gives helpers that
 * drain notices, wrap the renewal call and build course records.
 */
#include "grades_test_fixture.h"

#include "actions/shared_actions.h"
#include "backend/api_requests/api_calls.h"

using namespace Qt::StringLiterals;

// context is taken from page, which is declared first in the struct and so is built before this
// initialiser runs.
GradesFixture::GradesFixture()
    : context(page.context()) {
    const ApiCallResponse login =
        QCoro::waitFor(LoginCall::call(context.backend, demoSchool, demoEmail, demoPassword));
    const std::optional<Json> access = readField(login.decodedBody, "$.access");
    const std::optional<Json> refresh = LoginCall::refresh(login.decodedBody);
    // A token is stored only when the login answer holds it as a string; otherwise it stays unset.
    if (access && access->is_string())
        page.state.setAccess(QString::fromStdString(access->get<std::string>()));
    if (refresh && refresh->is_string())
        page.state.setRefresh(QString::fromStdString(refresh->get<std::string>()));
    QObject::connect(&page.state, &VTAppState::changed, &page.state,
                     [this] { refreshingSeen.append(page.state.isRefreshingGrade()); });
}

// Each pass records the notice that is showing and then dismisses it. The loop ends once no notice
// is left showing.
QStringList GradesFixture::drainNotices() {
    QStringList shown;
    while (page.snackBars.isShowing()) {
        shown.append(
            u"%1|%2|%3"_s.arg(page.snackBars.text(), page.snackBars.backgroundColor().name(QColor::HexArgb))
                .arg(page.snackBars.durationMs()));
        page.snackBars.dismiss();
    }
    return shown;
}

std::function<QCoro::Task<bool>()> renewalOver(const AppContext &context) {
    // The context is captured by value, so the function can be called after the caller's reference
    // is gone.
    return [context]() { return refreshTokenOnce(context); };
}

Json course(const char *name, const Json &average, const Json &extraInfo) {
    Json info{{"average", average}, {"averageCounter", 2}, {"weight", 1.0}, {"plusPoints", 0.5}};
    // Keys in extraInfo override the defaults; for example, {"weight":2} replaces 1.0.
    for (const auto &[key, value] : extraInfo.items())
        info[key] = value;
    return Json{{"courseId", 1}, {"courseName", name}, {"courseCounts", true}, {"info", info}};
}
