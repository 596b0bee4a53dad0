/*
 * Holds the preferences in memory as a QHash of entries plus m_order, the key order used when
 * writing the file. load reads and parses the file and keeps only values of the kinds this store
 * writes. setValue and remove update the entries and then call write. write joins each entry's
 * prepared JSON member text in m_order and skips the disk when the result equals m_fileText. Each
 * member text is rebuilt on every set, so write only has to concatenate.
 */
#include "vantor/storage/preferences_store.h"

#include "vantor/json/json_value.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

Json toJson(const PreferenceValue &value) {
    return std::visit(
        [](const auto &v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>) {
                return v.toStdString();
            } else if constexpr (std::is_same_v<T, QStringList>) {
                Json list = Json::array();
                for (const QString &item : v)
                    list.push_back(item.toStdString());
                return list;
            } else {
                // bool and qint64 convert to JSON directly.
                return v;
            }
        },
        value);
}

// None for a value of a kind this store never writes.
std::optional<PreferenceValue> fromJson(const Json &value) {
    switch (value.type()) {
    case Json::value_t::string:
        return QString::fromStdString(value.get_ref<const std::string &>());
    case Json::value_t::boolean:
        return value.get<bool>();
    // Both integer kinds are read as qint64. Floats, null and objects fall to the default case and
    // are dropped.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return value.get<qint64>();
    case Json::value_t::array: {
        QStringList list;
        for (const Json &item : value) {
            // A list with any item that is not a text is rejected as a whole, not filtered.
            if (!item.is_string())
                return std::nullopt;
            list.append(QString::fromStdString(item.get_ref<const std::string &>()));
        }
        return list;
    }
    default:
        return std::nullopt;
    }
}

std::string memberText(const QString &key, const PreferenceValue &value) {
    // Both the key and the value pass through the JSON writer, so quotes and backslashes in the
    // key come out escaped.
    return writeJson(Json(key.toStdString())) + ':' + writeJson(toJson(value));
}

} // namespace

QString PreferencesStore::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

PreferencesStore::PreferencesStore(QString folder)
    : m_folder(std::move(folder)) {}

QString PreferencesStore::filePath() const {
    return QDir(m_folder).filePath(u"preferences.json"_s);
}

void PreferencesStore::load() {
    m_order.clear();
    m_entries.clear();
    m_fileText.clear();
    QFile file(filePath());
    if (!file.exists())
        return;
    // A file that exists but cannot be opened or parsed is moved aside, so the next write does not
    // overwrite it, and the store starts empty.
    if (!file.open(QIODevice::ReadOnly)) {
        moveAside(u"cannot be opened"_s);
        return;
    }
    const QByteArray text = file.readAll();
    file.close();
    const std::optional<Json> document = parseJson(text);
    if (!document || !document->is_object()) {
        moveAside(u"does not hold a JSON object"_s);
        return;
    }
    // These are the raw bytes. If the file's layout differs from what write builds, for example in
    // spacing, the first change rewrites the file even when the values are the same.
    m_fileText = text.toStdString();
    for (const auto &[name, stored] : document->items()) {
        // Values of other kinds are left out of both m_order and m_entries, so they disappear from
        // the file at the next write.
        if (const auto value = fromJson(stored)) {
            const QString key = QString::fromStdString(name);
            m_order.append(key);
            m_entries.insert(key, Entry{*value, memberText(key, *value)});
        }
    }
}

std::optional<PreferenceValue> PreferencesStore::value(const QString &key) const {
    const auto it = m_entries.constFind(key);
    if (it == m_entries.cend())
        return std::nullopt;
    return it->value;
}

bool PreferencesStore::setValue(const QString &key, PreferenceValue value) {
    std::string member = memberText(key, value);
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        m_order.append(key);
        m_entries.insert(key, Entry{std::move(value), std::move(member)});
    } else {
        *it = Entry{std::move(value), std::move(member)};
    }
    return write();
}

bool PreferencesStore::remove(const QString &key) {
    // Removing a key that is not there writes nothing and reports success.
    if (!m_entries.remove(key))
        return true;
    m_order.removeOne(key);
    return write();
}

bool PreferencesStore::write() {
    std::string text = "{";
    for (const QString &key : m_order) {
        if (text.size() > 1)
            text += ',';
        // Every key in m_order has an entry, so operator[] here never inserts one.
        text += m_entries[key].member;
    }
    text += '}';
    // Example: setting a key to the value it already holds rebuilds the same text, so nothing is
    // written to disk.
    if (text == m_fileText)
        return true;

    QDir().mkpath(m_folder); // when it fails, so does the open below
    QSaveFile file(filePath());
    if (file.open(QIODevice::WriteOnly)) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // A short write (a full disk) must not replace the good file with a cut one. The write
        // is buffered, and commit() in Qt 6.4 renames even after a failed flush: flush and look.
        if (file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.flush() &&
            file.commit()) {
            // m_fileText changes only after a full commit, so after a failed write the next change
            // tries the disk again.
            m_fileText = std::move(text);
            return true;
        }
    }
    const QString reason = file.errorString();
    // cancelWriting throws away the temporary file and leaves the previous file in place.
    file.cancelWriting();
    qDebug().noquote() << u"Preferences file %1 could not be written (%2); the previous file is kept."_s.arg(
        filePath(), reason);
    return false;
}

void PreferencesStore::moveAside(const QString &reason) const {
    // Milliseconds in the stamp keep two moves within the same second from getting the same name.
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss-zzz"_s);
    const QString aside = filePath() + u".unreadable-"_s + stamp;
    const bool moved = QFile::rename(filePath(), aside);
    qDebug().noquote() << u"Preferences file %1 %2; %3; starting with defaults."_s.arg(
        filePath(), reason, moved ? u"moved aside to "_s + aside : u"could not move it aside"_s);
}
