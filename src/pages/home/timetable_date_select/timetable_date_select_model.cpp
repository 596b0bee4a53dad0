/*
 * Holds the day chosen in the home page's date sheet and hands its start back to the router. The
 * model picks today once it has a context, and the calendar can replace that choice. Done closes
 * the entry with the chosen start, and close closes it with no value.
 */
#include "timetable_date_select/timetable_date_select_model.h"

using namespace Qt::StringLiterals;

DayRange dayRangeOf(QDate day) {
    // The end is 23:59:00, so the last minute's seconds fall outside the range.
    return {QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(23, 59))};
}

TimetableDateSelectModel::TimetableDateSelectModel(QObject *parent)
    : PageModel(u"TimetableDateSelectWidget"_s, QString(), parent) {}

void TimetableDateSelectModel::contextSet() {
    m_selectedDayRange = dayRangeOf(context().now().date());
    emit changed();
}

void TimetableDateSelectModel::chooseRange(const QDateTime &start, const QDateTime &end) {
    // An invalid start leaves the earlier choice unchanged, while the end is stored unchecked.
    if (!start.isValid())
        return;
    m_selectedDayRange = DayRange{start, end};
    emit changed();
}

std::optional<QDateTime> TimetableDateSelectModel::doneResult() const {
    // None only before contextSet has chosen today.
    if (!m_selectedDayRange)
        return std::nullopt;
    return m_selectedDayRange->start;
}

void TimetableDateSelectModel::done(int entryId) {
    log(u"TIMETABLE_DATE_SELECT_DONE_BTN_ON_TAP"_s);
    log(u"Button_bottom_sheet"_s);
    const std::optional<QDateTime> result = doneResult();
    if (context().router)
        context().router->closeEntry(entryId, result ? QVariant(*result) : QVariant());
}

void TimetableDateSelectModel::close(int entryId) {
    log(u"TIMETABLE_DATE_SELECT_CLOSE_BTN_ON_TAP"_s);
    log(u"Button_close_dialog_drawer_etc"_s);
    // Closing always hands back an empty QVariant, so the caller sees no chosen date.
    if (context().router)
        context().router->closeEntry(entryId, QVariant());
}
