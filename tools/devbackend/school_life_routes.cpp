/*
 * Answers the absence, news, cafeteria and personal-details routes. These handlers only read
 * `m_state`, and none of them change it. The two cafeteria routes build the same weekly menu from
 * the clock's date, and only the unauthenticated one checks the school name given in the query.
 */
#include "school_api.h"

#include "menu_sample.h"

using namespace Qt::StringLiterals;

namespace {
// An entry without the flag counts as false. So counting `"isExcused"` equal to false also counts
// entries that have no `"isExcused"` member.
int countWhere(const Json &entries, const char *flag, bool value) {
    int count = 0;
    for (const Json &entry : entries)
        count += entry.value(flag, false) == value;
    return count;
}
} // namespace

DevReply SchoolApi::absences(const DevRequest &, const Json &, Session) {
    const Json &absences = m_state.absences;
    const Json &other = m_state.otherEvents;
    // A delay is another event that is neither a joker day nor a school event. For example, 5
    // other events with 1 joker day and 1 school event give 3 delays.
    int delays = 0;
    for (const Json &entry : other)
        delays += !entry.value("isJokerday", false) && !entry.value("isSchoolEvent", false);
    const Json info{{"total", absences.size()},
                    {"absencesExcused", countWhere(absences, "isExcused", true)},
                    {"absencesOpen", countWhere(absences, "isExcused", false)},
                    {"delays", delays},
                    {"jokerdays", countWhere(other, "isJokerday", true)},
                    {"schoolEvents", countWhere(other, "isSchoolEvent", true)}};
    return {200, Json{{"data", {{"absences", absences}, {"other", other}}}, {"info", info}}};
}

DevReply SchoolApi::news(const DevRequest &, const Json &, Session) {
    // Collects the distinct "Ort" values in the order they first appear, for the filter list in
    // `info`.
    Json places = Json::array();
    for (const Json &entry : m_state.news)
        if (std::find(places.begin(), places.end(), entry.at("Ort")) == places.end())
            places.push_back(entry.at("Ort"));
    return {200, Json{{"data", m_state.news}, {"info", Json::array({Json{{"places", places}}})}}};
}

DevReply SchoolApi::mensa(const DevRequest &, const Json &, Session) {
    // The shown week follows `schoolWeekMonday`, so a weekend request gets the next week's menu.
    return {200, weeklyMenu(schoolWeekMonday(m_clock().date()))};
}

DevReply SchoolApi::mensaNoAuth(const DevRequest &request, const Json &, Session) {
    // The school query value must equal one of the known school names exactly, with case counting.
    if (!m_state.schools.contains(request.query.queryItemValue(u"school"_s, QUrl::FullyDecoded)))
        return message(404, "Unbekannte Schule");
    return {200, weeklyMenu(schoolWeekMonday(m_clock().date()))};
}

DevReply SchoolApi::details(const DevRequest &, const Json &, Session) {
    // Wraps the single personal record in a one-element array.
    return {200, Json{{"data", Json::array({m_state.personalInfo})}}};
}
