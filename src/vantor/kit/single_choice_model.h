#pragma once

#include "choice_controllers.h"
#include "choice_entries_model.h"

#include <QPointer>

// A dropdown's or radio list's view of its controller: the value shows only when it is one of
// the options; every change of the controller's value, by a tap or by the page, is reported.
class SingleChoiceModel : public ChoiceEntriesModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ChoiceFieldController *controller READ controller WRITE setController NOTIFY controllerChanged)
    // The one option offered while the list is empty; none offers nothing.
    Q_PROPERTY(QString emptyOption READ emptyOption WRITE setEmptyOption NOTIFY optionsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString currentLabel READ currentLabel NOTIFY selectionChanged)

public:
    using ChoiceEntriesModel::ChoiceEntriesModel;

    ChoiceFieldController *controller() const { return m_controller; }
    void setController(ChoiceFieldController *controller);
    QString emptyOption() const { return m_emptyOption; }
    void setEmptyOption(const QString &option);

    // The position of the controller's value among the options, -1 when it is none of them.
    int currentIndex() const;
    // The chosen option, the empty text when none shows.
    QString currentLabel() const;

    Q_INVOKABLE void choose(const QString &option);

signals:
    void controllerChanged();
    // The controller's value after a change; undefined for none.
    void reported(const QVariant &value);

protected:
    QStringList shownOptions() const override;
    bool isSelected(const QString &label) const override;
    void tapped(const QString &label) override { choose(label); }

private:
    QPointer<ChoiceFieldController> m_controller;
    QString m_emptyOption;
};
