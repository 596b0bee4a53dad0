/*
 * Shared helpers for the absences page tests. signInWithRefreshToken logs the demo account in
 * through LoginCall and stores the access and refresh tokens in the fixture's state. NoticeLog
 * records each snack bar notice as it becomes current, and drained dismisses the remaining notices
 * so that queued ones are recorded as well.
 */
#include "load_test_support.h"

#include "backend/api_requests/api_calls.h"

using namespace Qt::StringLiterals;

// QCoro::waitFor blocks and runs the event loop until the login call finishes. The "$.access" and
// "$.refresh" fields of the decoded answer are then read as strings.
void signInWithRefreshToken(PageFixture &fixture) {
    const ApiCallResponse login =
        QCoro::waitFor(LoginCall::call(fixture.context().backend, demoSchool, demoEmail, demoPassword));
    fixture.state.setAccess(
        QString::fromStdString(readField(login.decodedBody, "$.access")->get<std::string>()));
    fixture.state.setRefresh(
        QString::fromStdString(readField(login.decodedBody, "$.refresh")->get<std::string>()));
}

NoticeLog::NoticeLog(SnackBarService &snackBars)
    : m_snackBars(snackBars) {
    // Runs on every change of the current notice. It records an entry only while one is showing,
    // skips texts containing "FCM Token", and writes the entry as text, duration and background in
    // ARGB hex.
    QObject::connect(&snackBars, &SnackBarService::currentChanged, &snackBars, [this] {
        if (m_snackBars.isShowing() && !m_snackBars.text().contains(u"FCM Token"_s))
            m_shown.append(u"%1|%2|%3"_s.arg(m_snackBars.text())
                               .arg(m_snackBars.durationMs())
                               .arg(m_snackBars.backgroundColor().name(QColor::HexArgb)));
    });
}

// Each dismiss lets the next queued notice become current, which the connection above records. The
// list is never cleared, so repeated calls return everything seen so far.
QStringList NoticeLog::drained() {
    while (m_snackBars.isShowing())
        m_snackBars.dismiss();
    return m_shown;
}
