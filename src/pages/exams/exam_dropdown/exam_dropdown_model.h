#pragma once

#include "exam_component_model.h"

class PendingAction;

// The action popup of one exam card: view, edit, delete. It stays open beneath what it opens.
class ExamDropdownModel : public ExamComponentModel {
    Q_OBJECT
    QML_ELEMENT
    // The heading as handed over; "title" when it is empty.
    Q_PROPERTY(QString title READ shownTitle WRITE setTitle NOTIFY changed)

public:
    explicit ExamDropdownModel(QObject *parent = nullptr);

    QString shownTitle() const;
    void setTitle(const QString &title);

    Q_INVOKABLE void view();
    Q_INVOKABLE void edit();
    Q_INVOKABLE PendingAction *remove();
    QCoro::Task<> removeAction();

private:
    QString m_title;
};
