#pragma once

#include "shell/page_model.h"

#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The date sheet of the exam forms: "Done" gives back the chosen day as text, "Close" nothing.
class ExamDateModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ExamDateModel(QObject *parent = nullptr);

    // What the calendar reports: the chosen day from 00:00 to 23:59.
    Q_INVOKABLE void chooseRange(const QDateTime &start, const QDateTime &end);
    // The chosen day in the numeric month/day/year form; the empty text before the calendar
    // has reported one.
    QString doneResult() const;
    Q_INVOKABLE void done(int entryId);
    Q_INVOKABLE void close(int entryId);

private:
    std::optional<QDateTime> m_selectedStart;
};
