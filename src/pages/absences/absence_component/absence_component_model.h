#pragma once

#include "shell/page_model.h"
#include "vantor/kit/pending_action.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QtQml/qqmlregistration.h>

// The detail card of one absence record: its texts, its pill colours and, for an absence
// outside the excuse sheet, the button that opens the sheet.
class AbsenceComponentModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    // The record as JSON text, so that 4 and 4.0 stay apart on the way from the page.
    Q_PROPERTY(QString absence READ absence WRITE setAbsence NOTIFY viewChanged)
    Q_PROPERTY(bool hideButton READ hideButton WRITE setHideButton NOTIFY viewChanged)
    Q_PROPERTY(QString course READ course NOTIFY viewChanged)
    Q_PROPERTY(QString teacher READ teacher NOTIFY viewChanged)
    Q_PROPERTY(QString status READ status NOTIFY viewChanged)
    Q_PROPERTY(QString date READ date NOTIFY viewChanged)
    Q_PROPERTY(QString time READ time NOTIFY viewChanged)
    Q_PROPERTY(QColor pillTextColor READ pillTextColor NOTIFY viewChanged)
    Q_PROPERTY(QColor pillColor READ pillColor NOTIFY viewChanged)
    Q_PROPERTY(bool showsButton READ showsButton NOTIFY viewChanged)

public:
    explicit AbsenceComponentModel(QObject *parent = nullptr);

    QString absence() const { return m_absenceText; }
    void setAbsence(const QString &text);
    bool hideButton() const { return m_hideButton; }
    void setHideButton(bool hide);

    QString course() const;
    QString teacher() const;
    QString status() const;
    QString date() const;
    QString time() const;
    QColor pillTextColor() const;
    QColor pillColor() const;
    bool showsButton() const;

    // "Entschuldigen": the excuse sheet for this record; ends when the sheet has closed.
    QCoro::Task<> excuseAction();
    Q_INVOKABLE PendingAction *excuse();

signals:
    void viewChanged();

private:
    QString m_absenceText;
    Json m_absence;
    bool m_hideButton = false;
};
