/*
 * Answers each "/api/" request of the local school backend through one static route table.
 * `handle` finds the route by path and method and asks `refuse` whether the caller may use it. For
 * any route that is not Open, `refuse` checks the Authorization token against the shared
 * `TokenStore` and fills in the session kind. Only after that does `handle` parse a POST body into
 * a JSON object and call the route's member handler with the request, body and session. The free
 * readers `textIn`, `numberIn` and `flagIn` give handlers typed access to body members.
 */
#include "school_api.h"

using namespace Qt::StringLiterals;

// Only a JSON string counts, so a number stored under the key yields none rather than its text.
std::optional<QString> textIn(const Json &body, const char *key) {
    const auto found = body.find(key);
    if (found == body.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

// Only integers count: 3.0 or "3" under the key yields none.
std::optional<qint64> numberIn(const Json &body, const char *key) {
    const auto found = body.find(key);
    if (found == body.end() || !found->is_number_integer())
        return std::nullopt;
    return found->get<qint64>();
}

// Only JSON booleans count: the string "true" or the number 1 yields none.
std::optional<bool> flagIn(const Json &body, const char *key) {
    const auto found = body.find(key);
    if (found == body.end() || !found->is_boolean())
        return std::nullopt;
    return found->get<bool>();
}

SchoolApi::SchoolApi(SchoolState state, TokenStore &tokens, TokenStore::Clock clock)
    : m_state(std::move(state))
    , m_tokens(tokens)
    , m_clock(std::move(clock)) {}

// The table is built once, on the first call, and is shared by every instance. Each path and
// method pair appears once, and "/api/parent/code" is listed for both GET and POST. The area names
// must match the `deniedAreas` entries, and `refuse` turns them into the parent-account flag
// names.
const std::vector<SchoolApi::Route> &SchoolApi::routes() {
    static const std::vector<Route> table{
        {"POST", "/api/token", Access::Open, nullptr, &SchoolApi::login},
        {"POST", "/api/token/refresh", Access::Open, nullptr, &SchoolApi::refreshToken},
        {"POST", "/api/logout", Access::Open, nullptr, &SchoolApi::logout},
        {"POST", "/api/verifyEmail", Access::Open, nullptr, &SchoolApi::verifyEmail},
        {"POST", "/api/parent/login", Access::Open, nullptr, &SchoolApi::parentLogin},
        {"GET", "/api/schools", Access::Open, nullptr, &SchoolApi::schools},
        {"POST", "/api/deviceId", Access::Session, nullptr, &SchoolApi::deviceId},
        {"GET", "/api/update/check", Access::Open, nullptr, &SchoolApi::updateCheck},
        {"GET", "/api/timetable", Access::Session, "timetable", &SchoolApi::timetable},
        {"GET", "/api/grades", Access::Session, "grades", &SchoolApi::grades},
        {"GET", "/api/grades/semester", Access::Session, "grades", &SchoolApi::semesters},
        {"POST", "/api/semester/edit", Access::StudentOnly, nullptr, &SchoolApi::editSemester},
        {"POST", "/api/course/edit", Access::StudentOnly, nullptr, &SchoolApi::editCourse},
        {"POST", "/api/exam", Access::StudentOnly, nullptr, &SchoolApi::addExam},
        {"POST", "/api/exam/edit", Access::StudentOnly, nullptr, &SchoolApi::editExam},
        {"POST", "/api/exam/delete", Access::StudentOnly, nullptr, &SchoolApi::deleteExam},
        {"GET", "/api/absences", Access::Session, "absences", &SchoolApi::absences},
        {"GET", "/api/news", Access::Session, nullptr, &SchoolApi::news},
        {"GET", "/api/mensa", Access::Session, nullptr, &SchoolApi::mensa},
        {"GET", "/api/mensa/noAuth", Access::Open, nullptr, &SchoolApi::mensaNoAuth},
        {"GET", "/api/details", Access::Session, nullptr, &SchoolApi::details},
        {"GET", "/api/notifications/status", Access::Session, nullptr, &SchoolApi::notificationStatus},
        {"POST", "/api/notifications", Access::Session, nullptr, &SchoolApi::manageNotifications},
        {"POST", "/api/notifications/manage", Access::Session, nullptr, &SchoolApi::notificationSettings},
        {"GET", "/api/parent/code", Access::StudentOnly, nullptr, &SchoolApi::parentAccount},
        {"POST", "/api/parent/code", Access::StudentOnly, nullptr, &SchoolApi::saveParentAccount},
        {"POST", "/api/feature", Access::Session, nullptr, &SchoolApi::feature},
        {"POST", "/api/bugs", Access::Session, nullptr, &SchoolApi::bug},
    };
    return table;
}

// The path is matched first and the method second, so the reply can tell them apart. For example,
// GET /api/logout finds its path but not its method and gets 405, while an unlisted path gets 404.
DevReply SchoolApi::handle(const DevRequest &request) {
    bool pathKnown = false;
    for (const Route &route : routes()) {
        if (request.path != QLatin1String(route.path))
            continue;
        pathKnown = true;
        if (request.method != route.method)
            continue;
        // The session stays empty unless `refuse` fills it, so handlers of Open routes always
        // receive no session kind.
        Session session;
        if (std::optional<DevReply> refusal = refuse(request, route, session))
            return *refusal;
        // GET handlers receive an empty object. A POST body must parse to a JSON object: a JSON
        // array or malformed text gets 400 before the handler runs.
        Json body = Json::object();
        if (request.method == "POST") {
            std::optional<Json> parsed = parseJson(request.body);
            if (!parsed || !parsed->is_object())
                return message(400, "Ungültiger Inhalt");
            body = std::move(*parsed);
        }
        return (this->*route.handler)(request, body, session);
    }
    return pathKnown ? message(405, "Methode nicht erlaubt") : message(404, "Nicht gefunden");
}

// Returns the reply to send in place of the handler's, or none to go on. It writes `session` only
// once the token has been reported valid.
std::optional<DevReply> SchoolApi::refuse(const DevRequest &request, const Route &route,
                                          Session &session) const {
    if (route.access == Access::Open)
        return std::nullopt;
    // The header must split on single spaces into exactly two parts, so "Bearer abc" passes while
    // "Bearer  abc", with two spaces, gives three parts and gets 401. The "Bearer" and "Custom"
    // schemes are treated the same.
    const QList<QByteArray> parts = request.header("Authorization").split(' ');
    if (parts.size() != 2 || (parts[0] != "Bearer" && parts[0] != "Custom"))
        return DevReply{401, Json{{"detail", "Anmeldung erforderlich"}}};
    const QString token = QString::fromLatin1(parts[1]);
    switch (m_tokens.check(token)) {
    case TokenStore::Check::Unknown:
        return DevReply{401, Json{{"detail", "Token ungültig"}}};
    case TokenStore::Check::Expired:
        return DevReply{401, Json{{"detail", "Token abgelaufen"}}};
    case TokenStore::Check::Valid:
        break;
    }
    session = m_tokens.sessionFor(token);
    // Parent sessions may not use StudentOnly routes and get 403; student sessions pass on.
    if (route.access == Access::StudentOnly && session == SessionKind::Parent)
        return message(403, "Im Elternzugriff nicht erlaubt");
    // Routes without an area need no check beyond a valid token.
    if (!route.area)
        return std::nullopt;
    const QString area = QString::fromLatin1(route.area);
    // The no-access switch applies to both student and parent sessions.
    bool denied = m_state.deniedAreas.contains(area);
    if (session == SessionKind::Parent) {
        // The flag name is built from the area name, for example "grades" becomes "isGrades" and
        // "absences" becomes "isAbsences". A parent is refused when no parent account exists or
        // when its flag is missing or false.
        const std::string flag = "is" + std::string(1, char(std::toupper(route.area[0]))) + (route.area + 1);
        denied = denied || !m_state.parentAccount || !m_state.parentAccount->value(flag, false);
    }
    // A withheld area answers 404, not 403.
    if (denied)
        return message(404, "Kein Zugriff");
    return std::nullopt;
}
