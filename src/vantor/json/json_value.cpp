/*
 * Converts between JSON text, the ordered_json value and Qt types: parseJson screens nesting depth
 * with a cheap bracket scan before parsing and turns every library exception into none plus a
 * reason, writeJson and jsonTextForm make texts, and jsonToVariant builds a QVariant tree for
 * views.
 */
#include "vantor/json/json_value.h"

#include <QLocale>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Counts brackets outside strings; a text that closes more than it opened is left to the parser,
// which stops at the first stray bracket.
bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    // String state keeps brackets inside texts, such as "[", from being counted; after a backslash
    // the next character is skipped, so an escaped quote does not end the text.
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With limit 512, the 513th open bracket refuses the text.
            if (++depth > limit)
                return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth > 0 test keeps a stray close from driving depth negative, which would let
            // later opens go uncounted.
            --depth;
        }
    }
    return false;
}

} // namespace

std::optional<Json> parseJson(std::string_view text, QString *error) {
    const auto fail = [error](const QString &reason) -> std::optional<Json> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    // The scan runs first, so a deeply nested text is refused before the library builds a value
    // from it.
    if (nestsDeeperThan(text, maxJsonDepth))
        return fail(u"JSON nested deeper than %1 levels"_s.arg(maxJsonDepth));
    try {
        return Json::parse(text);
    } catch (const Json::parse_error &parseError) {
        return fail(u"invalid JSON at byte %1"_s.arg(parseError.byte));
    } catch (const Json::exception &) {
        return fail(u"invalid JSON"_s);
    }
}

std::optional<Json> parseJson(const QByteArray &text, QString *error) {
    return parseJson(std::string_view(text.constData(), size_t(text.size())), error);
}

// Compact form (indent -1); ensure_ascii off keeps non-ASCII as UTF-8, and the replace handler
// writes U+FFFD for invalid bytes.
std::string writeJson(const Json &value) {
    // Invalid UTF-8 inside a text must not throw across the event loop.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

QString writeJsonText(const Json &value) {
    return QString::fromStdString(writeJson(value));
}

QString decimalText(double value) {
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NaN") : (value > 0 ? u"Infinity"_s : u"-Infinity"_s);
    // The C locale always writes '.' as the point; 4.0 comes out as "4" and gets ".0" below, while
    // 0.1 or an exponent form stays as it is.
    QString text = QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
    // QLocale's 'g' switches to exponent form above 1e21 like the server's own number texts.
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += u".0"_s;
    return text;
}

QString jsonTextForm(const Json &value) {
    switch (value.type()) {
    case Json::value_t::string:
        return QString::fromStdString(value.get_ref<const std::string &>());
    case Json::value_t::number_integer:
        return QString::number(value.get<std::int64_t>());
    // Unsigned values beyond the int64 range need their own case.
    case Json::value_t::number_unsigned:
        return QString::number(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return decimalText(value.get<double>());
    case Json::value_t::boolean:
        return value.get<bool>() ? u"true"_s : u"false"_s;
    case Json::value_t::null:
    case Json::value_t::discarded:
        return u"null"_s;
    default:
        return writeJsonText(value);
    }
}

QVariant jsonToVariant(const Json &value) {
    switch (value.type()) {
    case Json::value_t::object: {
        // QVariantMap sorts by key, so the key order kept by ordered_json is lost here.
        QVariantMap map;
        for (const auto &[key, item] : value.items())
            map.insert(QString::fromStdString(key), jsonToVariant(item));
        return map;
    }
    case Json::value_t::array: {
        QVariantList list;
        list.reserve(qsizetype(value.size()));
        for (const Json &item : value)
            list.append(jsonToVariant(item));
        return list;
    }
    case Json::value_t::string:
        return QString::fromStdString(value.get_ref<const std::string &>());
    case Json::value_t::number_integer:
        // Whole numbers stay 64-bit integers rather than becoming doubles.
        return QVariant::fromValue(value.get<qint64>());
    case Json::value_t::number_unsigned:
        return QVariant::fromValue(value.get<quint64>());
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::boolean:
        return value.get<bool>();
    default:
        return {};
    }
}
