#pragma once

#include "app_context.h"
#include "shell/app_services.h"
#include "vantor/vantor_model.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The day chosen in the calendar, from its local 00:00 to 23:59.
struct DayRange {
    QDateTime start;
    QDateTime end;
};

DayRange dayRangeOf(QDate day);

// The date sheet of the home page: a calendar whose chosen day "Done" hands back.
class TimetableDateSelectModel : public VantorModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppServices *services READ services WRITE setServices NOTIFY changed)
    // The chosen day for the calendar; the month counts from 0 as in the views' dates.
    Q_PROPERTY(int selectedYear READ selectedYear NOTIFY changed)
    Q_PROPERTY(int selectedMonth READ selectedMonth NOTIFY changed)
    Q_PROPERTY(int selectedDayOfMonth READ selectedDayOfMonth NOTIFY changed)

public:
    explicit TimetableDateSelectModel(QObject *parent = nullptr);

    void setContext(const AppContext &context);
    AppServices *services() const { return m_services; }
    void setServices(AppServices *services);

    const std::optional<DayRange> &selectedDayRange() const { return m_selectedDayRange; }
    QDate selectedDay() const;
    int selectedYear() const { return selectedDay().year(); }
    int selectedMonth() const { return selectedDay().month() - 1; }
    int selectedDayOfMonth() const { return selectedDay().day(); }

    Q_INVOKABLE void chooseDay(QDate day);
    // What the sheet hands back on "Done": the start of the chosen day, or none.
    std::optional<QDateTime> doneResult() const;
    Q_INVOKABLE void done(int entryId);
    Q_INVOKABLE void close(int entryId);

    void dispose() override {}

signals:
    void changed();

protected:
    void initState(QObject *) override {}

private:
    void log(const QString &event) const;

    AppContext m_context;
    QPointer<AppServices> m_services;
    std::optional<DayRange> m_selectedDayRange;
};
