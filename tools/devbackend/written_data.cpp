/*
 * Converts the persisted fields of a SchoolState to one JSON object and back, using the same keys
 * in both directions. An absent parent account is written as null and read back as nullopt.
 */
#include "school_state.h"

#include <stdexcept>

namespace {

// at throws if the key is missing, and a non-array value throws invalid_argument naming the key.
Json listAt(const Json &data, const char *key) {
    const Json &list = data.at(key);
    if (!list.is_array())
        throw std::invalid_argument(std::string(key) + " is no list");
    return list;
}

} // namespace

Json writtenData(const SchoolState &state) {
    return Json{{"semesters", state.semesters},
                {"nextExamId", state.nextExamId},
                {"timetableNotifications", state.timetableNotifications},
                {"gradeNotifications", state.gradeNotifications},
                {"notificationSettings", state.notificationSettings},
                {"parentAccount", state.parentAccount.value_or(Json())},
                {"deviceIds", state.deviceIds},
                {"features", state.features},
                {"bugs", state.bugs}};
}

// Fields are assigned one by one, so a throw partway through leaves the earlier fields already
// replaced.
void restoreWrittenData(SchoolState &state, const Json &data) {
    state.semesters = listAt(data, "semesters");
    state.nextExamId = data.at("nextExamId").get<qint64>();
    state.timetableNotifications = data.at("timetableNotifications").get<bool>();
    state.gradeNotifications = data.at("gradeNotifications").get<bool>();
    state.notificationSettings = listAt(data, "notificationSettings");
    const Json &parent = data.at("parentAccount");
    state.parentAccount = parent.is_null() ? std::nullopt : std::optional<Json>(parent);
    state.deviceIds = listAt(data, "deviceIds");
    state.features = listAt(data, "features");
    state.bugs = listAt(data, "bugs");
}
