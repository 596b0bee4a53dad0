/*
 * Declares the dispatcher of the local school backend. Handlers share one signature so that the
 * route table can hold member pointers to them, and each builds its reply from `m_state`. The
 * state is held by value, while the `TokenStore` is held by reference and must outlive the object.
 * `m_clock` supplies the current time for the date-dependent answers.
 */
#pragma once

#include "dev_request.h"
#include "school_state.h"
#include "token_store.h"

#include <optional>
#include <vector>

// Every "/api/" route of the school backend, over the in-memory school state.
class SchoolApi {
public:
    SchoolApi(SchoolState state, TokenStore &tokens, TokenStore::Clock clock);

    DevReply handle(const DevRequest &request);
    // Gives callers mutable access to the same state the handlers change, and any change is seen
    // by the next handled request.
    SchoolState &state() { return m_state; }

private:
    // Open needs no token, Session needs any valid token, and StudentOnly needs a valid token that
    // is not a parent's.
    enum class Access { Open, Session, StudentOnly };
    using Session = std::optional<SessionKind>;
    using Handler = DevReply (SchoolApi::*)(const DevRequest &, const Json &, Session);
    // `method` and `path` are compared exactly with the request, and `area` is null when the route
    // has no withheld area.
    struct Route {
        const char *method;
        const char *path;
        Access access;
        const char *area; // an area the parent account or the no-access switch may withhold
        Handler handler;
    };
    // Function-local static table, shared by all instances.
    static const std::vector<Route> &routes();
    // Returns a reply when the request is refused, and fills `session` when the token is valid.
    std::optional<DevReply> refuse(const DevRequest &request, const Route &route, Session &session) const;

    // Sign-in and session
    DevReply login(const DevRequest &, const Json &body, Session);
    DevReply refreshToken(const DevRequest &, const Json &body, Session);
    DevReply logout(const DevRequest &, const Json &body, Session);
    DevReply verifyEmail(const DevRequest &, const Json &body, Session);
    DevReply parentLogin(const DevRequest &, const Json &body, Session);
    DevReply schools(const DevRequest &, const Json &, Session);
    DevReply deviceId(const DevRequest &, const Json &body, Session);
    DevReply updateCheck(const DevRequest &request, const Json &, Session);
    // Timetable, grades and exams
    DevReply timetable(const DevRequest &request, const Json &, Session);
    DevReply grades(const DevRequest &, const Json &, Session);
    DevReply semesters(const DevRequest &, const Json &, Session);
    DevReply editSemester(const DevRequest &, const Json &body, Session);
    DevReply editCourse(const DevRequest &, const Json &body, Session);
    DevReply addExam(const DevRequest &, const Json &body, Session);
    DevReply editExam(const DevRequest &, const Json &body, Session);
    DevReply deleteExam(const DevRequest &, const Json &body, Session);
    // Absences, news, cafeteria and details
    DevReply absences(const DevRequest &, const Json &, Session);
    DevReply news(const DevRequest &, const Json &, Session);
    DevReply mensa(const DevRequest &, const Json &, Session);
    DevReply mensaNoAuth(const DevRequest &request, const Json &, Session);
    DevReply details(const DevRequest &, const Json &, Session);
    // Settings, parental access and feedback
    DevReply notificationStatus(const DevRequest &, const Json &, Session);
    DevReply manageNotifications(const DevRequest &, const Json &body, Session);
    DevReply notificationSettings(const DevRequest &, const Json &body, Session);
    DevReply parentAccount(const DevRequest &, const Json &, Session);
    DevReply saveParentAccount(const DevRequest &, const Json &body, Session);
    DevReply feature(const DevRequest &, const Json &body, Session);
    DevReply bug(const DevRequest &, const Json &body, Session);

    SchoolState m_state;
    TokenStore &m_tokens;
    // Read for today's date in the cafeteria and timetable answers.
    TokenStore::Clock m_clock;
};

// Body readers: none when the member is missing or of another kind.
std::optional<QString> textIn(const Json &body, const char *key);
std::optional<qint64> numberIn(const Json &body, const char *key);
std::optional<bool> flagIn(const Json &body, const char *key);
