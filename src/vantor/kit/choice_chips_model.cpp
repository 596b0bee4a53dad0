/*
 * Connects the chips to a ChipsFieldController. Selection is read from the controller's labels,
 * and each tap writes a one-label selection back.
 */
#include "choice_chips_model.h"

void ChoiceChipsModel::setController(ChipsFieldController *controller) {
    if (controller == m_controller)
        return;
    ChipsFieldController *previous = m_controller;
    m_controller = controller;
    // listenTo drops the old controller's connection, subscribes to the new one and refreshes the
    // entries at once.
    listenTo(previous, controller, [this] { refreshSelection(); });
    emit controllerChanged();
}

QStringList ChoiceChipsModel::selectedValues() const {
    return m_controller && m_controller->value() ? *m_controller->value() : QStringList();
}

void ChoiceChipsModel::tapped(const QString &label) {
    QStringList values = selectedValues();
    // Example: with {"A"} selected, tapping "B" sets and reports {"B"}. Tapping "A" changes
    // nothing and reports {"A"}.
    if (!values.contains(label)) {
        values = {label};
        if (m_controller)
            m_controller->setValue(values);
    }
    emit reported(values);
}
