/*
 * Reads the saved backend state once and writes it back only when its serialized text differs from
 * what was last read or written. The comparison is on exact text, so `read` has to run first for
 * an unchanged file to be recognized.
 */
#include "state_file.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

StateFile::StateFile(QString path)
    : m_path(std::move(path)) {}

// A missing file gives neither state nor error. An unreadable file or one that is not a JSON
// object gives an error.
StateFile::Read StateFile::read() {
    QFile file(m_path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, u"cannot read %1: %2"_s.arg(m_path, file.errorString())};
    const QByteArray text = file.readAll();
    std::optional<Json> state = parseJson(text);
    if (!state || !state->is_object())
        return {std::nullopt, u"%1 holds no backend state"_s.arg(m_path)};
    // The exact file text is kept, so a later write is skipped only when the new serialization
    // equals it byte for byte.
    m_written = text.toStdString();
    return {std::move(state), {}};
}

bool StateFile::writeIfChanged(const Json &state) {
    std::string text = writeJson(state);
    // Nothing to write counts as success.
    if (text == m_written)
        return true;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Holds live tokens of the local accounts: for this user's eyes only.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit())
        return false;
    // Recorded only after a successful commit, so a failed write is attempted again on the next
    // call.
    m_written = std::move(text);
    return true;
}
