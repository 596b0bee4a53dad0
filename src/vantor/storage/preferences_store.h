#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <variant>

// One stored preference: a text, a flag, a whole number or a list of texts. The kind is kept
// exactly: a one-item list reads back as a list, an empty list is not an absent key.
using PreferenceValue = std::variant<QString, bool, qint64, QStringList>;

// The persistent key-value preferences of the application: one JSON file, rewritten atomically
// (write to a temporary file, then rename) on every change, readable by its owner only. A change
// that leaves the file's bytes as they are writes nothing.
class PreferencesStore {
public:
    // The folder of the application's data in production; tests pass their own folder.
    static QString defaultFolder();

    explicit PreferencesStore(QString folder);

    // Reads the file. A file that cannot be read or parsed is moved aside with a time stamp and
    // the store starts empty; nothing stops start-up.
    void load();

    QString filePath() const;

    std::optional<PreferenceValue> value(const QString &key) const;
    bool contains(const QString &key) const { return m_entries.contains(key); }

    // Each returns whether the file was written.
    bool setValue(const QString &key, PreferenceValue value);
    bool remove(const QString &key);

private:
    struct Entry {
        PreferenceValue value;
        std::string member; // the key and value as one JSON object member, ready to be joined
    };

    bool write();
    void moveAside(const QString &reason) const;

    QString m_folder;
    std::string m_fileText; // what the file holds, as last read or written
    QStringList m_order;
    QHash<QString, Entry> m_entries;
};
