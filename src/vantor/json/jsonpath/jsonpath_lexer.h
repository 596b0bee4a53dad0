#pragma once

#include "vantor/json/json_value.h"
#include "vantor/json/jsonpath/jsonpath_parser.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The character level of the query grammar: a cursor over the text with its first error, and
// the tokens that need more than a glance (integers, numbers, strings, member names).
// Every read returns false on an error, which stays recorded with its position.
class JsonPathLexer {
public:
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isLower(char c) { return c >= 'a' && c <= 'z'; }

    explicit JsonPathLexer(std::string_view text)
        : m_text(text) {}

    // Leaves blank space at both ends out of the text.
    void trimBlankEnds() {
        while (!atEnd() && isBlank(m_text[m_pos]))
            ++m_pos;
        while (m_text.size() > m_pos && isBlank(m_text.back()))
            m_text.remove_suffix(1);
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    char peek(std::size_t ahead = 0) const {
        return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : '\0';
    }
    bool startsWith(std::string_view token) const { return m_text.substr(m_pos).starts_with(token); }
    void skipBlank() {
        while (!atEnd() && isBlank(m_text[m_pos]))
            ++m_pos;
    }
    bool fail(const char *message) {
        if (!m_error)
            m_error = JsonPathError{message, m_pos};
        return false;
    }
    bool expect(char c, const char *message) {
        if (peek() != c)
            return fail(message);
        ++m_pos;
        return true;
    }

    bool failAt(std::size_t position, const char *message) {
        m_pos = position;
        return fail(message);
    }

    bool startsInteger() const { return isDigit(peek()) || peek() == '-'; }

    // Integers, as indices and slice bounds: "0", or digits without a leading zero, optionally
    // negative, within +-(2^53-1).
    bool parseInteger(std::int64_t &value);
    // A quoted name or text with its escapes resolved.
    bool parseStringLiteral(std::string &out);
    // The name after "." or "..".
    bool parseMemberName(std::string &name);
    // A number literal of a filter, whole numbers as integers.
    bool parseNumber(Json &literal);

    // The text from start up to the cursor.
    std::string_view textFrom(std::size_t start) const { return m_text.substr(start, m_pos - start); }

protected:
    std::size_t m_pos = 0;
    std::optional<JsonPathError> m_error;

private:
    bool parseEscape(char quote, std::string &out);
    bool parseUnicodeEscape(std::string &out);
    bool parseHex4(char32_t &unit);

    std::string_view m_text;
};
