/*
 * Moves state fields to and from PreferencesStore values. Each load checks the stored kind and
 * leaves the field unchanged on any mismatch. The JSON codecs decode through decodePersistedJson,
 * which prints only the parser's error message.
 */
#include "vantor/storage/preference_codecs.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

void printDecodeError(const QString &error) {
    qDebug().noquote() << u"Can't decode persisted json. Error: "_s + error + u"."_s;
}

} // namespace

std::optional<Json> decodePersistedJson(const QString &text) {
    QString error;
    std::optional<Json> value = parseJson(text.toUtf8(), &error);
    if (!value)
        printDecodeError(error);
    return value;
}

void WholeNumberCodec::load(const PreferencesStore &prefs, const QString &key, int &field) {
    const auto stored = prefs.value(key);
    if (!stored || !std::holds_alternative<qint64>(*stored))
        return;
    const qint64 number = std::get<qint64>(*stored);
    // Example: 3000000000 is above the int maximum of 2147483647, so the field keeps its default
    // instead of wrapping.
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
        field = int(number);
}

void JsonTextCodec::load(const PreferencesStore &prefs, const QString &key, Json &field) {
    const auto stored = prefs.value(key);
    if (!stored)
        return;
    // Unlike the other codecs, a value of the wrong kind prints a debug line here.
    if (!std::holds_alternative<QString>(*stored)) {
        printDecodeError(u"the stored value is not a text"_s);
        return;
    }
    if (auto value = decodePersistedJson(std::get<QString>(*stored)))
        field = std::move(*value);
}

PreferenceValue JsonTextListCodec::encode(const Json &list) {
    QStringList texts;
    for (const Json &item : list)
        texts.append(writeJsonText(item));
    return texts;
}

void JsonTextListCodec::load(const PreferencesStore &prefs, const QString &key, Json &field) {
    const auto stored = prefs.value(key);
    if (!stored || !std::holds_alternative<QStringList>(*stored))
        return;
    Json list = Json::array();
    for (const QString &text : std::get<QStringList>(*stored))
        list.push_back(decodePersistedJson(text).value_or(Json::object()));
    field = std::move(list);
}

PreferenceValue FlagTextsCodec::encode(const QList<bool> &flags) {
    QStringList texts;
    for (bool flag : flags)
        texts.append(flag ? u"true"_s : u"false"_s);
    return texts;
}

void FlagTextsCodec::load(const PreferencesStore &prefs, const QString &key, QList<bool> &field) {
    const auto stored = prefs.value(key);
    if (!stored || !std::holds_alternative<QStringList>(*stored))
        return;
    QList<bool> flags;
    for (const QString &text : std::get<QStringList>(*stored))
        flags.append(text == u"true"_s);
    field = flags;
}
