/*
 * Holds one option's label, its selected flag and the callback its model gave it. A view reads
 * label and selected and calls tap(), which hands the label back to that callback, so the model
 * decides what a tap changes and then sets the flag.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// One option of a choice control as its row or chip shows it.
class ChoiceEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the choice controls' models")
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(bool selected READ selected NOTIFY selectedChanged)

public:
    ChoiceEntry(QString label, std::function<void(const QString &)> onTap, QObject *parent)
        : QObject(parent)
        , m_label(std::move(label))
        , m_onTap(std::move(onTap)) {}

    QString label() const { return m_label; }
    bool selected() const { return m_selected; }
    // Emits only on a real change, so setting the same value again signals nothing.
    void setSelected(bool selected) {
        if (selected == m_selected)
            return;
        m_selected = selected;
        emit selectedChanged();
    }

    Q_INVOKABLE void tap() { m_onTap(m_label); }

signals:
    void selectedChanged();

private:
    QString m_label;
    std::function<void(const QString &)> m_onTap;
    bool m_selected = false;
};
