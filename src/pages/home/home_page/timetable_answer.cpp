#include "home_page/timetable_answer.h"

#include "app_state.h"
#include "vantor/custom_functions/timetable_functions.h"

#include <limits>

namespace {

const Json *member(const Json &object, const char *key) {
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// A single value that is not a list counts as a one-item list.
Json asList(const Json &value) {
    return value.is_array() ? value : Json::array({value});
}

bool dayListsAreLists(const Json &data) {
    for (const auto &[day, lessons] : data.items())
        if (!lessons.is_null() && !lessons.is_array())
            return false;
    return true;
}

} // namespace

std::optional<TimetableAnswer> readTimetableAnswer(const std::optional<Json> &body) {
    if (!body)
        return std::nullopt;
    const Json *data = member(*body, "data");
    const Json *info = member(*body, "info");
    const Json *activeIndex = info ? member(*info, "activeIndex") : nullptr;
    const Json *dayDates = info ? member(*info, "dayDates") : nullptr;
    const Json *landscape = member(*body, "dataLandscape");
    if (!data || !data->is_object() || !dayListsAreLists(*data) || !activeIndex ||
        !activeIndex->is_number_integer() || !dayDates || !landscape)
        return std::nullopt;
    const qint64 index = activeIndex->is_number_unsigned()
                             ? qint64(std::min<quint64>(activeIndex->get<quint64>(),
                                                        quint64(std::numeric_limits<qint64>::max())))
                             : activeIndex->get<qint64>();
    if (index < std::numeric_limits<int>::min() || index > std::numeric_limits<int>::max())
        return std::nullopt;

    TimetableAnswer answer;
    answer.timetable = groupTimetableIfFlat(*data);
    answer.activeIndex = int(index);
    for (const Json &date : asList(*dayDates))
        answer.dayDates.append(jsonTextForm(date));
    answer.landscape = asList(*landscape);
    return answer;
}

void storeTimetableAnswer(VTAppState &state, TimetableAnswer answer) {
    state.setTimetableResponse(std::move(answer.timetable));
    state.setTimetableInitialTabIndex(answer.activeIndex);
    state.setTimetableDates(std::move(answer.dayDates));
    state.setTimetableLandscape(std::move(answer.landscape));
    state.update([] {});
}

int dayTabIndex(int index) {
    return std::clamp(index, 0, 4);
}
