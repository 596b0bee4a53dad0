#include "school_state.h"

#include <stdexcept>

namespace {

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

void restoreWrittenData(SchoolState &state, const Json &data) {
    SchoolState restored = state;
    restored.semesters = listAt(data, "semesters");
    restored.nextExamId = data.at("nextExamId").get<qint64>();
    restored.timetableNotifications = data.at("timetableNotifications").get<bool>();
    restored.gradeNotifications = data.at("gradeNotifications").get<bool>();
    restored.notificationSettings = listAt(data, "notificationSettings");
    const Json &parent = data.at("parentAccount");
    restored.parentAccount = parent.is_null() ? std::nullopt : std::optional<Json>(parent);
    restored.deviceIds = listAt(data, "deviceIds");
    restored.features = listAt(data, "features");
    restored.bugs = listAt(data, "bugs");
    state = std::move(restored);
}
