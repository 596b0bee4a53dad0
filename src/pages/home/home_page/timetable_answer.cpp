#include "home_page/timetable_answer.h"

#include "app_state.h"
#include "pages/home/lesson_record.h"
#include "vantor/custom_functions/timetable_functions.h"

#include <limits>

namespace {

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
    const Json *data = presentMember(*body, "data");
    const Json *info = presentMember(*body, "info");
    const Json *activeIndex = info ? presentMember(*info, "activeIndex") : nullptr;
    const Json *dayDates = info ? presentMember(*info, "dayDates") : nullptr;
    const Json *landscape = presentMember(*body, "dataLandscape");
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
