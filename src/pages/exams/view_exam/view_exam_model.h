#pragma once

#include "shell/page_model.h"

#include <QColor>

class PendingAction;

// The read-only page of one exam (the route's "grade"): its texts, the pass mark, and for
// students the edit and delete buttons.
class ViewExamModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasExam READ hasExam NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString value READ value NOTIFY changed)
    Q_PROPERTY(QString date READ date NOTIFY changed)
    Q_PROPERTY(QString weight READ weight NOTIFY changed)
    Q_PROPERTY(QString countsText READ countsText NOTIFY changed)
    Q_PROPERTY(QColor countsColor READ countsColor NOTIFY changed)
    Q_PROPERTY(bool passed READ passed NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY changed)
    Q_PROPERTY(bool hasNotes READ hasNotes NOTIFY changed)
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    Q_PROPERTY(bool canWrite READ canWrite NOTIFY changed)

public:
    explicit ViewExamModel(QObject *parent = nullptr);

    bool hasExam() const;
    QString title() const;
    QString value() const;
    QString date() const;
    QString weight() const;
    // "Nein" for a struck-out exam, else "Ja".
    QString countsText() const;
    QColor countsColor() const;
    // A present "isPlusPointsPositive", whatever it holds.
    bool passed() const;
    QString statusText() const;
    QColor statusColor() const;
    bool hasNotes() const;
    QString notes() const;
    // Students with an exam to change; never parents.
    bool canWrite() const;

    Q_INVOKABLE void back();
    Q_INVOKABLE void edit();
    Q_INVOKABLE PendingAction *remove();
    QCoro::Task<> removeAction();

protected:
    void contextSet() override;
    void routeValuesChanged() override { emit changed(); }

private:
    Json exam() const { return routeValue("$.grade"); }
};
