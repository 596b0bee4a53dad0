#pragma once

#include "app_context.h"
#include "shell/app_services.h"
#include "vantor/vantor_model.h"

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

public:
    explicit TimetableDateSelectModel(QObject *parent = nullptr);

    void setContext(const AppContext &context);
    AppServices *services() const { return m_services; }
    void setServices(AppServices *services);

    const std::optional<DayRange> &selectedDayRange() const { return m_selectedDayRange; }

    // What the calendar reports: the chosen day from 00:00 to 23:59.
    Q_INVOKABLE void chooseRange(const QDateTime &start, const QDateTime &end);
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
