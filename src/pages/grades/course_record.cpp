/*
 * Shared readers for course records and period summaries. Each walks nested keys with recordValue,
 * which treats a missing level, a non-object level and a null value alike, and then applies its
 * own fallback.
 */
#include "course_record.h"

using namespace Qt::StringLiterals;

const Json *recordValue(const Json &record, std::initializer_list<const char *> keys) {
    const Json *value = &record;
    for (const char *key : keys) {
        // Stepping into a text or a list gives none instead of throwing. For example, keys
        // {"info","average"} on a record whose "info" is 3 give none.
        if (!value->is_object())
            return nullptr;
        const auto found = value->find(key);
        if (found == value->end())
            return nullptr;
        value = &*found;
    }
    return value->is_null() ? nullptr : value;
}

bool presenceFlag(const Json &record, std::initializer_list<const char *> keys) {
    return recordValue(record, keys) != nullptr;
}

bool recordFlag(const Json &record, std::initializer_list<const char *> keys) {
    const Json *value = recordValue(record, keys);
    return value && value->is_boolean() && value->get<bool>();
}

QString figureText(const Json &record, std::initializer_list<const char *> keys) {
    const Json *value = recordValue(record, keys);
    return value ? jsonTextForm(*value) : u"null"_s;
}

QString averageText(const Json &course) {
    const Json *value = recordValue(course, {"info", "average"});
    return value ? jsonTextForm(*value) : u"--"_s;
}

std::optional<qint64> wholeNumberAt(const Json &record, std::initializer_list<const char *> keys) {
    const Json *value = recordValue(record, keys);
    if (!value || !value->is_number_integer())
        return std::nullopt;
    return value->get<qint64>();
}

QRgb presenceColor(bool set) {
    return set ? GradeColor::tertiary : GradeColor::primary;
}

const Json &courseListOf(const Json &value) {
    // Static so the returned reference outlives the call.
    static const Json empty = Json::array();
    return value.is_array() ? value : empty;
}
