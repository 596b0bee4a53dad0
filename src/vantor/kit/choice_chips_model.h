#pragma once

#include "choice_controllers.h"
#include "choice_entries_model.h"

#include <QPointer>

// The chips' view of their controller: a chip is selected when the controller's labels hold its
// label. A tap on an unselected chip makes it the only selection; every tap reports the
// selection as it then is. There is no way back to no selection.
class ChoiceChipsModel : public ChoiceEntriesModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ChipsFieldController *controller READ controller WRITE setController NOTIFY controllerChanged)

public:
    using ChoiceEntriesModel::ChoiceEntriesModel;

    ChipsFieldController *controller() const { return m_controller; }
    void setController(ChipsFieldController *controller);

    // The controller's labels, or an empty list while it holds none.
    QStringList selectedValues() const;

signals:
    void controllerChanged();
    void reported(const QStringList &values);

protected:
    bool isSelected(const QString &label) const override { return selectedValues().contains(label); }
    void tapped(const QString &label) override;

private:
    QPointer<ChipsFieldController> m_controller;
};
