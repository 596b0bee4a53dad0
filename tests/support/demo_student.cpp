/*
 * Signs in with the demo account's fixed school, email and password through the login call,
 * waiting for the answer, and stores the returned tokens in the state.
 */
#include "demo_student.h"

#include "app_state.h"
#include "backend/api_requests/api_calls.h"

using namespace Qt::StringLiterals;

bool signInDemoStudent(const BackendEndpoint &backend, VTAppState &state, bool keepRefresh) {
    const ApiCallResponse login = QCoro::waitFor(LoginCall::call(
        backend, u"Gymnasium Münsterplatz"_s, u"lena.meier@gymi-muensterplatz.ch"_s, u"Tafelo-Demo-2026"_s));
    // Without a string access token the sign-in counts as refused and the state is left untouched.
    const std::optional<Json> access = readField(login.decodedBody, "$.access");
    if (!access || !access->is_string())
        return false;
    state.setAccess(QString::fromStdString(access->get<std::string>()));
    const std::optional<Json> refresh = readField(login.decodedBody, "$.refresh");
    // A missing refresh token does not fail the sign-in.
    if (keepRefresh && refresh && refresh->is_string())
        state.setRefresh(QString::fromStdString(refresh->get<std::string>()));
    return true;
}
