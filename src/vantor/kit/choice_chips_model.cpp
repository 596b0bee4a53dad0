#include "choice_chips_model.h"

void ChoiceChipsModel::setController(ChipsFieldController *controller) {
    if (controller == m_controller)
        return;
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller)
        connect(m_controller, &ChangeNotifier::changed, this, &ChoiceChipsModel::refreshSelection);
    refreshSelection();
    emit controllerChanged();
}

QStringList ChoiceChipsModel::selectedValues() const {
    return m_controller && m_controller->value() ? *m_controller->value() : QStringList();
}

void ChoiceChipsModel::tapped(const QString &label) {
    QStringList values = selectedValues();
    if (!values.contains(label)) {
        values = {label};
        if (m_controller)
            m_controller->setValue(values);
    }
    emit reported(values);
}
