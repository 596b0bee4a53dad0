/*
 * Reads and checks a timetable answer, then writes it into the app state in one update.
 * readTimetableWeek checks the week and its active index, and readTimetableAnswer adds the day
 * dates and the landscape rows. Only a fully readable answer reaches storeTimetableAnswer, so a
 * partial answer never overwrites stored parts.
 */
#include "home_page/timetable_answer.h"

#include "app_state.h"
#include "custom_code/functions/timetable_functions.h"
#include "pages/home/lesson_record.h"
#include "pages/shared/record_fields.h"
#include "vantor/json/json_field.h"

#include <limits>

namespace {

// A single value that is not a list counts as a one-item list.
Json asList(const Json &value) {
    return value.is_array() ? value : Json::array({value});
}

} // namespace

std::optional<TimetableWeek> readTimetableWeek(const Json &body) {
    const Json *data = recordValue(body, {"data"});
    const Json *info = recordValue(body, {"info"});
    const Json *activeIndexValue = info ? recordValue(*info, {"activeIndex"}) : nullptr;
    // A missing index is cast from an empty Json. The cast then yields a null value, which the
    // check below rejects.
    const CastResult activeIndex =
        castToType(JsonKind::WholeNumber, activeIndexValue ? *activeIndexValue : Json());
    if (!data || !isTimetableWeek(*data) || activeIndex.failed || activeIndex.value.is_null())
        return std::nullopt;
    // Unsigned values are clamped to the qint64 maximum before conversion. The range check below
    // then rejects them, for example 3000000000, which is too big for int.
    const qint64 index = activeIndex.value.is_number_unsigned()
                             ? qint64(std::min<quint64>(activeIndex.value.get<quint64>(),
                                                        quint64(std::numeric_limits<qint64>::max())))
                             : activeIndex.value.get<qint64>();
    if (index < std::numeric_limits<int>::min() || index > std::numeric_limits<int>::max())
        return std::nullopt;
    return TimetableWeek{groupTimetableIfFlat(*data), int(index)};
}

std::optional<TimetableAnswer> readTimetableAnswer(const std::optional<Json> &body) {
    if (!body)
        return std::nullopt;
    std::optional<TimetableWeek> week = readTimetableWeek(*body);
    const Json *info = recordValue(*body, {"info"});
    const Json *dayDates = info ? recordValue(*info, {"dayDates"}) : nullptr;
    const Json *landscape = recordValue(*body, {"dataLandscape"});
    if (!week || !dayDates || !landscape)
        return std::nullopt;

    TimetableAnswer answer;
    answer.week = std::move(*week);
    // A single date that is not in a list still yields one entry, in its text form.
    for (const Json &date : asList(*dayDates))
        answer.dayDates.append(jsonTextForm(date));
    answer.landscape = asList(*landscape);
    return answer;
}

void storeTimetableAnswer(VTAppState &state, TimetableAnswer answer) {
    state.setTimetableResponse(std::move(answer.week.timetable));
    state.setTimetableInitialTabIndex(answer.week.activeIndex);
    state.setTimetableDates(std::move(answer.dayDates));
    state.setTimetableLandscape(std::move(answer.landscape));
    state.update([] {});
}

// An index outside the weekdays is pulled to the nearest edge: 6 gives 4, and -1 gives 0.
int dayTabIndex(int index) {
    return std::clamp(index, 0, 4);
}
