/*
 * Reads nested fields of backend records through recordValue, which walks one key per level. The
 * other helpers turn its pointer into a flag, a text or a number, each with its own fallback.
 */
#include "record_fields.h"

using namespace Qt::StringLiterals;

const Json *recordValue(const Json &record, std::initializer_list<const char *> keys) {
    const Json *value = &record;
    for (const char *key : keys) {
        if (!value->is_object())
            return nullptr;
        const auto found = value->find(key);
        if (found == value->end())
            return nullptr;
        value = &*found;
    }
    // A null at the end counts as absent, like a missing key; e.g. {"a":{"b":null}} with keys a, b
    // gives none.
    return value->is_null() ? nullptr : value;
}

bool presenceFlag(const Json &record, std::initializer_list<const char *> keys) {
    return recordValue(record, keys) != nullptr;
}

bool recordFlag(const Json &record, std::initializer_list<const char *> keys) {
    const Json *value = recordValue(record, keys);
    // A text "true" or the number 1 reads false; only a JSON boolean counts.
    return value && value->is_boolean() && value->get<bool>();
}

QString figureText(const Json &record, std::initializer_list<const char *> keys) {
    const Json *value = recordValue(record, keys);
    return value ? jsonTextForm(*value) : u"null"_s;
}

QString figureTextOrDashes(const Json &record, std::initializer_list<const char *> keys) {
    const Json *value = recordValue(record, keys);
    return value ? jsonTextForm(*value) : u"--"_s;
}

QString filledFigureTextOrDashes(const Json &record, std::initializer_list<const char *> keys) {
    const Json *value = recordValue(record, keys);
    // Only an empty string counts as blank; a text of spaces still shows as itself.
    if (!value || (value->is_string() && value->get_ref<const std::string &>().empty()))
        return u"--"_s;
    return jsonTextForm(*value);
}

std::optional<qint64> wholeNumberAt(const Json &record, std::initializer_list<const char *> keys) {
    const Json *value = recordValue(record, keys);
    if (!value || !value->is_number_integer())
        return std::nullopt;
    return value->get<qint64>();
}

QRgb presenceColor(bool set) {
    return set ? 0xFF02FFF4 : 0xFFCE035F;
}

const Json &listOrEmpty(const Json &value) {
    // The empty list is static, so the returned reference stays valid after the call.
    static const Json empty = Json::array();
    return value.is_array() ? value : empty;
}
