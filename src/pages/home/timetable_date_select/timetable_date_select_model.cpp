#include "timetable_date_select/timetable_date_select_model.h"

#include "shell/app_services.h"

using namespace Qt::StringLiterals;

DayRange dayRangeOf(QDate day) {
    return {QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(23, 59))};
}

TimetableDateSelectModel::TimetableDateSelectModel(QObject *parent)
    : VantorModel(u"TimetableDateSelectWidget"_s, parent) {}

void TimetableDateSelectModel::setContext(const AppContext &context) {
    m_context = context;
    m_selectedDayRange = dayRangeOf(m_context.now().date());
    emit changed();
}

void TimetableDateSelectModel::setServices(AppServices *services) {
    if (m_services == services)
        return;
    m_services = services;
    if (services)
        setContext(services->context());
    emit changed();
}

void TimetableDateSelectModel::chooseRange(const QDateTime &start, const QDateTime &end) {
    if (!start.isValid())
        return;
    m_selectedDayRange = DayRange{start, end};
    emit changed();
}

std::optional<QDateTime> TimetableDateSelectModel::doneResult() const {
    if (!m_selectedDayRange)
        return std::nullopt;
    return m_selectedDayRange->start;
}

void TimetableDateSelectModel::log(const QString &event) const {
    m_context.analytics->logFirebaseEvent(event);
}

void TimetableDateSelectModel::done(int entryId) {
    log(u"TIMETABLE_DATE_SELECT_DONE_BTN_ON_TAP"_s);
    log(u"Button_bottom_sheet"_s);
    const std::optional<QDateTime> result = doneResult();
    if (m_context.router)
        m_context.router->closeEntry(entryId, result ? QVariant(*result) : QVariant());
}

void TimetableDateSelectModel::close(int entryId) {
    log(u"TIMETABLE_DATE_SELECT_CLOSE_BTN_ON_TAP"_s);
    log(u"Button_close_dialog_drawer_etc"_s);
    if (m_context.router)
        m_context.router->closeEntry(entryId, QVariant());
}
