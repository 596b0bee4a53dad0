#pragma once

#include "choice_entry.h"
#include "vantor/change_notifier.h"

#include <QObject>
#include <QQmlListProperty>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The options of a choice control as entries that know whether they are chosen. Subclasses
// say what is chosen and what a tap does.
class ChoiceEntriesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Base of the choice controls' models")
    Q_PROPERTY(QStringList options READ options WRITE setOptions NOTIFY optionsChanged)
    Q_PROPERTY(QQmlListProperty<ChoiceEntry> entries READ entries NOTIFY optionsChanged)

public:
    using QObject::QObject;

    QStringList options() const { return m_options; }
    void setOptions(const QStringList &options);
    QQmlListProperty<ChoiceEntry> entries();
    const QList<ChoiceEntry *> &entryList() const { return m_entries; }

signals:
    void optionsChanged();
    void selectionChanged();

protected:
    // The options that get an entry.
    virtual QStringList shownOptions() const { return m_options; }
    virtual bool isSelected(const QString &label) const = 0;
    virtual void tapped(const QString &label) = 0;

    void rebuildEntries();
    void refreshSelection();
    // Stops listening to the previous controller and listens to the next: onChange runs after
    // each change of its value.
    void listenTo(ChangeNotifier *previous, ChangeNotifier *next, const std::function<void()> &onChange);

private:
    QStringList m_options;
    QList<ChoiceEntry *> m_entries;
};
