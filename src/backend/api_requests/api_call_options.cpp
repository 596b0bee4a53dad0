/*
 * Gives API call options an equality and a hash based on content. Headers and query maps are
 * turned into key-sorted text first, so two option sets that differ only in key order compare
 * equal and hash alike. Also turns call types and body types into their display names.
 */
#include "backend/api_requests/api_manager.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Objects with their keys sorted, so that two maps with equal content give the same text.
void appendCanonical(const Json &value, std::string &out) {
    if (value.is_object()) {
        std::vector<const std::string *> keys;
        for (const auto &item : value.items())
            keys.push_back(&item.key());
        // Keys are ordered by their text. Example: {"b":1,"a":2} and {"a":2,"b":1} both give
        // {"a":2,"b":1,}.
        std::sort(keys.begin(), keys.end(), [](auto *a, auto *b) { return *a < *b; });
        out += '{';
        for (const std::string *key : keys) {
            out += writeJson(Json(*key));
            out += ':';
            appendCanonical(value.at(*key), out);
            // Every member is followed by a comma, the last one too. The text is only compared and
            // hashed here.
            out += ',';
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        for (const Json &item : value) {
            appendCanonical(item, out);
            out += ',';
        }
        out += ']';
    } else {
        // Strings, numbers, booleans and null are written as writeJson gives them.
        out += writeJson(value);
    }
}

std::string canonicalText(const Json &value) {
    std::string out;
    appendCanonical(value, out);
    return out;
}

} // namespace

// Returns an empty string for a value outside the listed enumerators.
QString apiCallTypeName(ApiCallType type) {
    switch (type) {
    case ApiCallType::Get:
        return u"GET"_s;
    case ApiCallType::Post:
        return u"POST"_s;
    case ApiCallType::Delete:
        return u"DELETE"_s;
    case ApiCallType::Put:
        return u"PUT"_s;
    case ApiCallType::Patch:
        return u"PATCH"_s;
    }
    return {};
}

// Example: Post gives "ApiCallType.POST".
QString apiCallTypeText(ApiCallType type) {
    return u"ApiCallType."_s + apiCallTypeName(type);
}

QString bodyTypeText(BodyType type) {
    switch (type) {
    case BodyType::JsonBody:
        return u"BodyType.JSON"_s;
    case BodyType::Text:
        return u"BodyType.TEXT"_s;
    case BodyType::XWwwFormUrlEncoded:
        return u"BodyType.X_WWW_FORM_URL_ENCODED"_s;
    case BodyType::Multipart:
        return u"BodyType.MULTIPART"_s;
    case BodyType::None:
        return u"BodyType.NONE"_s;
    }
    return {};
}

bool ApiCallOptions::operator==(const ApiCallOptions &other) const {
    // Headers and params are compared through the same canonical text the hash uses, so options
    // that compare equal also hash alike.
    return callName == other.callName && callType == other.callType && apiUrl == other.apiUrl &&
           bodyType == other.bodyType && body == other.body && cache == other.cache &&
           canonicalText(headers) == canonicalText(other.headers) &&
           canonicalText(params) == canonicalText(other.params);
}

std::size_t ApiCallOptions::hash() const {
    std::string props = callName.toStdString();
    props += '\n' + std::to_string(int(callType)) + '\n' + apiUrl.toStdString() + '\n';
    props += canonicalText(headers) + '\n' + canonicalText(params) + '\n';
    // An absent body type or body writes "-", and a present body is prefixed with "+". So having
    // no body ("-") differs from a body reading "-" ("+-").
    props += bodyType ? std::to_string(int(*bodyType)) : std::string("-");
    props += body ? '+' + body->toStdString() : std::string("-");
    props += cache ? "1" : "0";
    return std::hash<std::string>{}(props);
}
