/*
 * Stores the notification switches and options, the parent account and feedback texts in
 * `m_state`, after checking each body's shape. `saveParentAccount` keeps or creates the account
 * whose `isTimetable`, `isGrades` and `isAbsences` flags `refuse` reads for parent sessions.
 */
#include "school_api.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

// "true" and "false" as sent by the parent-account editor; anything else keeps the old value.
bool sharedFlag(const Json &body, const char *key, bool current) {
    // Only the strings "true" and "false" count; a JSON boolean true keeps the current value.
    const std::optional<QString> text = textIn(body, key);
    if (text == u"true"_s)
        return true;
    if (text == u"false"_s)
        return false;
    return current;
}

// Whitespace-only text is rejected, and accepted text is stored as sent, without trimming.
DevReply storeDescription(Json &list, const Json &body) {
    const std::optional<QString> description = textIn(body, "description");
    if (!description || description->trimmed().isEmpty())
        return message(400, "Beschreibung fehlt");
    list.push_back(description->toStdString());
    return {200, Json::object()};
}

} // namespace

DevReply SchoolApi::notificationStatus(const DevRequest &, const Json &, Session) {
    return {200, Json{{"timetable", m_state.timetableNotifications}, {"grades", m_state.gradeNotifications}}};
}

DevReply SchoolApi::manageNotifications(const DevRequest &, const Json &body, Session) {
    const std::optional<bool> timetable = flagIn(body, "timetableNotifications");
    const std::optional<bool> grades = flagIn(body, "gradeNotifications");
    if (!timetable || !grades)
        return message(400, "Ungültige Benachrichtigungen");
    m_state.timetableNotifications = *timetable;
    m_state.gradeNotifications = *grades;
    // Reuses `notificationStatus`, so the reply shows the values just stored.
    return notificationStatus({}, {}, {});
}

DevReply SchoolApi::notificationSettings(const DevRequest &, const Json &body, Session) {
    // A missing member becomes null, which fails the array test below.
    const Json settings = body.value("settings", Json());
    // Exactly nine booleans are accepted; eight entries, or nine with one null among them, get
    // 400.
    bool valid = settings.is_array() && settings.size() == 9;
    for (const Json &flag : settings)
        valid = valid && flag.is_boolean();
    if (!valid)
        return message(400, "Ungültige Einstellungen");
    m_state.notificationSettings = settings;
    return {200, Json::object()};
}

DevReply SchoolApi::parentAccount(const DevRequest &, const Json &, Session) {
    if (!m_state.parentAccount)
        return message(404, "Kein Elternzugriff eingerichtet");
    return {200, *m_state.parentAccount};
}

DevReply SchoolApi::saveParentAccount(const DevRequest &, const Json &body, Session) {
    const std::optional<QString> name = textIn(body, "name");
    if (!name || name->trimmed().isEmpty())
        return message(400, "Name fehlt");
    // An existing account is kept along with its code. A new one gets a six-digit code drawn from
    // 100000 to 999999, and all three flags start false.
    Json account =
        m_state.parentAccount.value_or(Json{{"code", QRandomGenerator::global()->bounded(100000, 1000000)},
                                            {"email", m_state.student.email.toStdString()},
                                            {"school", m_state.student.school.toStdString()},
                                            {"profileName", ""},
                                            {"isTimetable", false},
                                            {"isGrades", false},
                                            {"isAbsences", false}});
    account["profileName"] = name->toStdString();
    // Each flag is set from the body member of the same area name. For example, {"grades":"true"}
    // sets `isGrades` true and leaves the other two flags unchanged.
    for (const auto &[member, flag] : {std::pair{"timetable", "isTimetable"}, std::pair{"grades", "isGrades"},
                                       std::pair{"absences", "isAbsences"}})
        account[flag] = sharedFlag(body, member, account.at(flag).get<bool>());
    m_state.parentAccount = account;
    return {200, account};
}

DevReply SchoolApi::feature(const DevRequest &, const Json &body, Session) {
    return storeDescription(m_state.features, body);
}

DevReply SchoolApi::bug(const DevRequest &, const Json &body, Session) {
    return storeDescription(m_state.bugs, body);
}
