#pragma once

#include "vantor/json/json_value.h"
#include "vantor/storage/preferences_store.h"

#include <QList>

// How each kind of state field is written to the preferences and read back at start-up. A load
// never throws and never stops start-up: a missing key or a value of another kind keeps the
// field's default; only JSON that does not decode prints a debug line.

// The decoded text, or none after printing "Can't decode persisted json. Error: …". The error
// names a byte position, never the text itself, which may be a secret.
std::optional<Json> decodePersistedJson(const QString &text);

// Text, flag and text list: stored unchanged.
template <typename T> struct PlainCodec {
    using Type = T;
    static PreferenceValue encode(const T &value) { return value; }
    static void load(const PreferencesStore &prefs, const QString &key, T &field) {
        const auto stored = prefs.value(key);
        if (stored && std::holds_alternative<T>(*stored))
            field = std::get<T>(*stored);
    }
};
using TextCodec = PlainCodec<QString>;
using FlagCodec = PlainCodec<bool>;
using TextListCodec = PlainCodec<QStringList>;

struct WholeNumberCodec {
    using Type = int;
    static PreferenceValue encode(int value) { return qint64(value); }
    static void load(const PreferencesStore &prefs, const QString &key, int &field);
};

// A JSON value as its compact JSON text; null is the text "null".
struct JsonTextCodec {
    using Type = Json;
    static PreferenceValue encode(const Json &value) { return writeJsonText(value); }
    static void load(const PreferencesStore &prefs, const QString &key, Json &field);
};

// A list of JSON values as a list of JSON texts, one an item; an item that does not decode
// loads as an empty object. Only a list is accepted.
struct JsonTextListCodec {
    using Type = Json;
    static bool accepts(const Json &value) { return value.is_array(); }
    static PreferenceValue encode(const Json &list);
    static void load(const PreferencesStore &prefs, const QString &key, Json &field);
};

// Whether a field of this codec may hold the value; a codec without a rule takes every value of
// its type.
template <typename Codec> bool codecAccepts(const typename Codec::Type &value) {
    if constexpr (requires { Codec::accepts(value); })
        return Codec::accepts(value);
    else
        return true;
}

// A list of flags as the texts "true" and "false"; any other text loads as false.
struct FlagTextsCodec {
    using Type = QList<bool>;
    static PreferenceValue encode(const QList<bool> &flags);
    static void load(const PreferencesStore &prefs, const QString &key, QList<bool> &field);
};
