/*
 * Turns a stored timetable into what the home page views bind to: per-day slot rows for the day
 * tabs, per-row cell maps for the week table, and lookups from a tapped card or cell back to its
 * stored entry. Each public function reaches the stored week through index checks that give an
 * empty list or null instead of failing.
 */
#include "home_page/home_page_rows.h"

#include "dual_lesson_component/dual_lesson_look.h"
#include "landscape_lesson/landscape_lesson_look.h"
#include "timetable_portrait_lesson/portrait_lesson_look.h"

using namespace Qt::StringLiterals;

// Index order is the day index used everywhere here: 0 is Monday, 4 is Friday.
const std::array<const char *, 5> weekdayKeys{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};

namespace {

// Null when the timetable is not an object, the day is outside 0–4, or the weekday key is missing
// or not an array.
const Json *dayList(const Json &timetable, int day) {
    if (!timetable.is_object() || day < 0 || day >= int(weekdayKeys.size()))
        return nullptr;
    const auto it = timetable.find(weekdayKeys[size_t(day)]);
    return it != timetable.end() && it->is_array() ? &*it : nullptr;
}

// A group of exactly two entries becomes a dual row; any other size shows only its first entry, so
// a three-entry group drops two. Callers pass only non-empty arrays, so group[0] exists.
SlotRow slotRow(const Json &group) {
    if (group.is_array() && group.size() == 2)
        return {true, dualLessonLook(group[0]), dualLessonLook(group[1])};
    // The hidden half cards bind to the same look, so every key they read exists.
    const LessonLook look = portraitLessonLook(group[0]);
    return {false, look, look};
}

} // namespace

QList<SlotRow> portraitDayList(const Json &timetable, int day) {
    QList<SlotRow> items;
    const Json *groups = dayList(timetable, day);
    if (!groups)
        return items;
    items.reserve(qsizetype(groups->size()));
    // Groups that are not arrays or are empty produce no row.
    for (const Json &group : *groups)
        if (group.is_array() && !group.empty())
            items.append(slotRow(group));
    return items;
}

// Each row always gets five cells, whatever its stored length: a missing column gets the look of a
// null entry, which is the hidden cell.
QVariantList landscapeTableItems(const Json &rows, QObject *page) {
    QVariantList items;
    if (!rows.is_array())
        return items;
    items.reserve(qsizetype(rows.size()));
    const QVariant pageValue = QVariant::fromValue(page);
    for (qsizetype row = 0; row < qsizetype(rows.size()); ++row) {
        QVariantList cells;
        for (int column = 0; column < 5; ++column) {
            const Json *lesson = landscapeLesson(rows, row, column);
            cells.append(toVariantMap(landscapeLessonLook(lesson ? *lesson : Json())));
        }
        items.append(QVariantMap{{u"cells"_s, cells}, {u"page"_s, pageValue}});
    }
    return items;
}

// Indexes the stored groups directly, without the skipping portraitDayList does; null for any
// out-of-range day, slot or which.
const Json *portraitLesson(const Json &timetable, int day, int slot, int which) {
    const Json *groups = dayList(timetable, day);
    if (!groups || slot < 0 || size_t(slot) >= groups->size())
        return nullptr;
    const Json &group = (*groups)[size_t(slot)];
    if (!group.is_array() || which < 0 || size_t(which) >= group.size())
        return nullptr;
    return &group[size_t(which)];
}

const Json *landscapeLesson(const Json &rows, qsizetype row, int column) {
    if (!rows.is_array() || row < 0 || size_t(row) >= rows.size())
        return nullptr;
    const Json &cells = rows[size_t(row)];
    if (!cells.is_array() || column < 0 || size_t(column) >= cells.size())
        return nullptr;
    return &cells[size_t(column)];
}
