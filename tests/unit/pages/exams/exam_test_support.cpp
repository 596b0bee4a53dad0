/*
 * Helpers shared by the exam page tests: reading the topmost router entry, the local backend's
 * first course, and the bodies the scripted server received for a path, plus a real sign-in that
 * stores both tokens.
 */
#include "exam_test_support.h"

#include "backend/api_requests/api_calls.h"

using namespace Qt::StringLiterals;

int topEntryId(const VTRouter &router) {
    // The last router row is the topmost entry.
    return router.data(router.index(router.rowCount() - 1), VTRouter::EntryIdRole).toInt();
}

Json firstBackendCourse(PageFixture &f) {
    return f.server.state().semesters.at(0).at("courses").at(0);
}

QList<Json> scriptedBodies(const PageFixture &f, const QByteArray &path) {
    QList<Json> bodies;
    for (const RecordingServer::Request &request : f.scripted.requests())
        if (request.target == path)
            bodies.append(parseJson(request.body).value_or(Json()));
    return bodies;
}

bool signInWithRenewal(PageFixture &f) {
    const ApiCallResponse login =
        QCoro::waitFor(LoginCall::call(f.context().backend, demoSchool, demoEmail, demoPassword));
    const std::optional<Json> access = readField(login.decodedBody, "$.access");
    const std::optional<Json> refresh = readField(login.decodedBody, "$.refresh");
    // Both tokens must be present as strings; otherwise the function returns false and leaves the
    // stored state untouched.
    if (!access || !access->is_string() || !refresh || !refresh->is_string())
        return false;
    f.state.setAccess(QString::fromStdString(access->get<std::string>()));
    f.state.setRefresh(QString::fromStdString(refresh->get<std::string>()));
    return true;
}
