/*
 * Builds a month grid of day cells starting on Sunday and derives each cell's number, text colour,
 * font and highlight circle from the focused month, the selected day, today and the style
 * properties. setInitialDate is honoured once and seeds focus, selection and the day range;
 * reportInitialDay later sends that range through change, once. Taps select and focus a day, while
 * month navigation and showToday only move the focus. The model is reset whenever the focused
 * month changes, and today is re-read from the injectable clock at that point. Dates outside
 * firstDay..lastDay are drawn greyed and cannot be tapped.
 */
#include "vantor_calendar_model.h"

#include "date_time_extension.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// Local-time midnight of a date; every day picked or focused from the grid goes through this.
QDateTime midnight(QDate date) {
    return QDateTime(date, QTime(0, 0), Qt::LocalTime);
}

bool offered(QDate date) {
    return date >= VantorCalendarModel::firstDay() && date <= VantorCalendarModel::lastDay();
}

} // namespace

VantorCalendarModel::VantorCalendarModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_clock([] { return QDateTime::currentDateTime(); }) {
    m_selectedDateFont.setPixelSize(16);
    // A style change can affect any cell, so all rows are marked changed.
    connect(this, &VantorCalendarModel::lookChanged, this,
            [this] { emit dataChanged(index(0), index(rowCount() - 1)); });
}

void VantorCalendarModel::setClock(Clock clock) {
    m_clock = std::move(clock);
}

void VantorCalendarModel::setInitialDate(const QDateTime &date) {
    // Only the first valid date is taken; an invalid date does not use up the single call.
    if (m_started || !date.isValid())
        return;
    m_started = true;
    m_initialDate = date;
    m_focusedDay = date;
    m_selectedDay = date;
    m_rangeStart = startOfDay(date);
    m_rangeEnd = endOfDay(date);
    // Resets the grid, because focus moves from nothing to the date's month, and reads today.
    refreshCells();
    emit initialDateChanged();
    emit focusedDayChanged();
    emit selectionChanged();
}

QString VantorCalendarModel::title() const {
    return QLocale(QLocale::English).toString(m_focusedDay.date(), u"MMMM yyyy"_s);
}

QDate VantorCalendarModel::firstCellDate() const {
    const QDate first(m_focusedDay.date().year(), m_focusedDay.date().month(), 1);
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), and mod 7 turns Sunday into 0, so the grid
    // steps back to the Sunday on or before the 1st; a month starting on Wednesday (3) begins
    // three days earlier.
    return first.addDays(-(first.dayOfWeek() % 7));
}

int VantorCalendarModel::weekCount() const {
    if (!m_focusedDay.isValid())
        return 0;
    const QDate focused = m_focusedDay.date();
    const auto leading = firstCellDate().daysTo(QDate(focused.year(), focused.month(), 1));
    // Leading days plus the month's days, rounded up to whole weeks: a 31-day month starting on
    // Friday has 5 leading days, so (5+31+6)/7 = 6 weeks.
    return int((leading + focused.daysInMonth() + 6) / 7);
}

QStringList VantorCalendarModel::weekdayNames() const {
    const QLocale english(QLocale::English);
    QStringList names;
    // Qt numbers Sunday 7, so the list starts with it to match the grid's Sunday-first columns.
    for (int day : {7, 1, 2, 3, 4, 5, 6})
        names.append(english.dayName(day, QLocale::ShortFormat));
    return names;
}

QDate VantorCalendarModel::dateAt(int cell) const {
    return firstCellDate().addDays(cell);
}

int VantorCalendarModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : weekCount() * 7;
}

QVariant VantorCalendarModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const QDate date = dateAt(index.row());
    // Only dates are compared, so the selected day matches whatever its time of day.
    const bool selected = date == m_selectedDay.date();
    const bool today = date == m_today;
    if (role == DayNumberRole)
        return date.day();
    if (role == CircleColorRole) {
        if (!offered(date) || !(selected || today))
            return QColor(Qt::transparent);
        QColor circle = m_color;
        // The selected day keeps the colour's own alpha, while today alone gets a fixed lighter
        // alpha.
        circle.setAlpha(selected ? m_color.alpha() : 0x99);
        return circle;
    }
    const bool inMonth = date.month() == m_focusedDay.date().month();
    if (role == TextColorRole) {
        if (!offered(date))
            return QColor(0xBF, 0xBF, 0xBF);
        if (selected || today)
            return m_selectedDateColor;
        return inMonth ? m_dateColor : m_inactiveDateColor;
    }
    if (role == TextFontRole) {
        if (offered(date) && (selected || today))
            return m_selectedDateFont;
        // Out-of-span days use the regular date font, not the inactive one.
        return inMonth || !offered(date) ? m_dateFont : m_inactiveDateFont;
    }
    return {};
}

QHash<int, QByteArray> VantorCalendarModel::roleNames() const {
    return {{DayNumberRole, "dayNumber"},
            {TextColorRole, "textColor"},
            {TextFontRole, "textFont"},
            {CircleColorRole, "circleColor"}};
}

void VantorCalendarModel::reportInitialDay() {
    // Requires setInitialDate to have run; repeated calls report nothing.
    if (!m_started || m_initialReported)
        return;
    m_initialReported = true;
    setSelectedDay(m_rangeStart);
}

void VantorCalendarModel::setSelectedDay(const QDateTime &day) {
    const QDate before = m_selectedDay.date();
    m_selectedDay = day;
    m_rangeStart = startOfDay(day);
    m_rangeEnd = endOfDay(day);
    // Only the cells of the old and new selected dates are refreshed, and either may lie off the
    // current grid.
    for (int cell = 0; cell < rowCount(); ++cell) {
        const QDate date = dateAt(cell);
        if (date == before || date == day.date())
            emit dataChanged(index(cell), index(cell));
    }
    emit selectionChanged();
    // change is emitted even when the day equals the previous one.
    emit change(m_rangeStart, m_rangeEnd);
}

void VantorCalendarModel::tapCell(int cell) {
    const QDate date = dateAt(cell);
    // Taps outside the grid, on out-of-span days or on the day already selected are ignored, so no
    // duplicate change is reported.
    if (cell < 0 || cell >= rowCount() || !offered(date) || date == m_selectedDay.date())
        return;
    setSelectedDay(midnight(date));
    // Tapping a leading or trailing cell from a neighbouring month switches the grid to that
    // month.
    focus(midnight(date));
}

void VantorCalendarModel::showToday() {
    focus(m_clock());
}

void VantorCalendarModel::showPreviousMonth() {
    const QDate focused = m_focusedDay.date();
    // Stepping from the 1st means addMonths never has to clamp the day, as it would going from 31
    // March to February.
    focus(midnight(QDate(focused.year(), focused.month(), 1).addMonths(-1)));
}

void VantorCalendarModel::showNextMonth() {
    const QDate focused = m_focusedDay.date();
    focus(midnight(QDate(focused.year(), focused.month(), 1).addMonths(1)));
}

void VantorCalendarModel::focus(const QDateTime &day) {
    // Whole days are compared, so refocusing the same day at another time does nothing.
    if (startOfDay(day) == startOfDay(m_focusedDay))
        return;
    const bool otherMonth =
        day.date().year() != m_focusedDay.date().year() || day.date().month() != m_focusedDay.date().month();
    // A month change moves every cell and may change the cell count, so the model is reset; within
    // the same month only the focus value changes and the cells are not refreshed.
    if (otherMonth) {
        beginResetModel();
        m_focusedDay = day;
        m_today = m_clock().date();
        endResetModel();
    } else {
        m_focusedDay = day;
    }
    emit focusedDayChanged();
}

void VantorCalendarModel::refreshCells() {
    beginResetModel();
    m_today = m_clock().date();
    endResetModel();
}
