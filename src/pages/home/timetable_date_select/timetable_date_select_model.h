#pragma once

#include "shell/page_model.h"

#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The day chosen in the calendar, from its local 00:00 to 23:59.
struct DayRange {
    QDateTime start;
    QDateTime end;
};

DayRange dayRangeOf(QDate day);

// The date sheet of the home page: a calendar whose chosen day "Done" hands back.
class TimetableDateSelectModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TimetableDateSelectModel(QObject *parent = nullptr);

    const std::optional<DayRange> &selectedDayRange() const { return m_selectedDayRange; }

    // What the calendar reports: the chosen day from 00:00 to 23:59.
    Q_INVOKABLE void chooseRange(const QDateTime &start, const QDateTime &end);
    // What the sheet hands back on "Done": the start of the chosen day, or none.
    std::optional<QDateTime> doneResult() const;
    Q_INVOKABLE void done(int entryId);
    Q_INVOKABLE void close(int entryId);

protected:
    // Today is chosen until the calendar reports another day.
    void contextSet() override;

private:
    std::optional<DayRange> m_selectedDayRange;
};
