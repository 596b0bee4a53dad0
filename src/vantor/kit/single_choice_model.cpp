/*
 * Binds the model to one ChoiceFieldController: a tap sets the controller's value, and each value
 * change refreshes the entries' selection and emits reported with the new value.
 */
#include "single_choice_model.h"

void SingleChoiceModel::setController(ChoiceFieldController *controller) {
    if (controller == m_controller)
        return;
    ChoiceFieldController *previous = m_controller;
    m_controller = controller;
    // The lambda reads m_controller, which already holds the new controller when a change arrives.
    listenTo(previous, controller, [this] {
        refreshSelection();
        emit reported(m_controller->variantValue());
    });
    emit controllerChanged();
}

void SingleChoiceModel::setEmptyOption(const QString &option) {
    if (option == m_emptyOption)
        return;
    m_emptyOption = option;
    rebuildEntries();
}

QStringList SingleChoiceModel::shownOptions() const {
    if (options().isEmpty() && !m_emptyOption.isEmpty())
        return {m_emptyOption};
    return options();
}

int SingleChoiceModel::currentIndex() const {
    if (!m_controller || !m_controller->value())
        return -1;
    // With no options and emptyOption set, a value equal to emptyOption gives index 0.
    return int(shownOptions().indexOf(*m_controller->value()));
}

QString SingleChoiceModel::currentLabel() const {
    const int index = currentIndex();
    return index < 0 ? QString() : shownOptions().at(index);
}

void SingleChoiceModel::choose(const QString &option) {
    if (m_controller)
        m_controller->setValue(option);
}

bool SingleChoiceModel::isSelected(const QString &label) const {
    return m_controller && m_controller->value() == label;
}
