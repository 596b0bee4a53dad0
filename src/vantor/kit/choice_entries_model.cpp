/*
 * Keeps one ChoiceEntry per shown option and sets each entry's selected flag from the subclass's
 * isSelected. Each tap goes to the subclass's tapped.
 */
#include "choice_entries_model.h"

void ChoiceEntriesModel::setOptions(const QStringList &options) {
    // An equal list skips the rebuild, so the entries are not recreated.
    if (options == m_options)
        return;
    m_options = options;
    rebuildEntries();
}

QQmlListProperty<ChoiceEntry> ChoiceEntriesModel::entries() {
    return {this, &m_entries};
}

void ChoiceEntriesModel::rebuildEntries() {
    // Entries are parented to this model and deleted on every rebuild.
    qDeleteAll(m_entries);
    m_entries.clear();
    for (const QString &label : shownOptions())
        m_entries.append(new ChoiceEntry(
            label, [this](const QString &tappedLabel) { tapped(tappedLabel); }, this));
    refreshSelection();
    emit optionsChanged();
}

void ChoiceEntriesModel::listenTo(ChangeNotifier *previous, ChangeNotifier *next,
                                  const std::function<void()> &onChange) {
    if (previous)
        disconnect(previous, nullptr, this, nullptr);
    if (next)
        connect(next, &ChangeNotifier::changed, this, onChange);
    // Refreshes at once, because the new source may already hold a value before it ever signals.
    refreshSelection();
}

void ChoiceEntriesModel::refreshSelection() {
    for (ChoiceEntry *entry : std::as_const(m_entries))
        entry->setSelected(isSelected(entry->label()));
    emit selectionChanged();
}
