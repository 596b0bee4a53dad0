/*
 * Reads the query tokens that need character-level checks: bounded integers for indices and
 * slices, quoted strings with escapes decoded to UTF-8, member names that may contain non-ASCII
 * letters, and number literals. Each reader advances m_pos over what it accepted. Problems go
 * through fail, which keeps only the first error with its position. Callers check the returned
 * bool and stop on false.
 */
#include "vantor/json/jsonpath/jsonpath_lexer.h"

#include "vantor/json/jsonpath/jsonpath_utf8.h"

#include <charconv>

namespace {

// Indices and slice bounds stay within the integers that every JSON peer reads exactly.
constexpr std::int64_t maxExactInteger = (std::int64_t(1) << 53) - 1;

// ASCII letters only. Other letters enter member names as UTF-8 sequences.
bool isAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

// "0", or digits without a leading zero, optionally negative.
bool JsonPathLexer::parseInteger(std::int64_t &value) {
    // Kept so that an out-of-range error points at the start of the integer.
    const std::size_t start = m_pos;
    const bool negative = peek() == '-';
    if (negative)
        ++m_pos;
    if (!isDigit(peek()))
        return fail("expected a digit");
    // "0" alone is accepted, while "-0", "01" and "-01" are refused.
    if (peek() == '0' && (negative || isDigit(peek(1))))
        return fail("no leading zeros or -0 in an integer");
    std::int64_t magnitude = 0;
    while (isDigit(peek())) {
        magnitude = magnitude * 10 + (m_text[m_pos++] - '0');
        // Checked after every digit. The bound is 2^53-1, so the next magnitude * 10 + 9 can never
        // overflow int64.
        if (magnitude > maxExactInteger) {
            m_pos = start;
            return fail("integer out of range");
        }
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

bool JsonPathLexer::parseStringLiteral(std::string &out) {
    // The opening character, ' or ", is the only one that closes the string.
    const char quote = m_text[m_pos++];
    for (;;) {
        if (atEnd())
            return fail("unterminated string");
        const char c = peek();
        if (c == quote) {
            ++m_pos;
            return true;
        }
        if (c == '\\') {
            if (!parseEscape(quote, out))
                return false;
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x20)
            return fail("control character in a string");
        const std::size_t start = m_pos;
        char32_t codePoint = 0;
        // decodeUtf8 moves m_pos past one whole sequence, which is then copied as written.
        if (!decodeUtf8(m_text, m_pos, codePoint))
            return fail("invalid UTF-8");
        out.append(m_text.substr(start, m_pos - start));
    }
}

bool JsonPathLexer::parseEscape(char quote, std::string &out) {
    // Steps over the backslash.
    ++m_pos;
    const char c = peek();
    switch (c) {
    case 'b':
        out += '\b';
        break;
    case 'f':
        out += '\f';
        break;
    case 'n':
        out += '\n';
        break;
    case 'r':
        out += '\r';
        break;
    case 't':
        out += '\t';
        break;
    case '/':
        out += '/';
        break;
    case '\\':
        out += '\\';
        break;
    case 'u':
        return parseUnicodeEscape(out);
    default:
        // Only the delimiting quote may be escaped, so \' fails inside a double-quoted string and
        // \" inside a single-quoted one.
        if (c != quote)
            return fail("invalid escape");
        out += c;
    }
    // The 'u' case returned earlier because parseHex4 advances the cursor itself.
    ++m_pos;
    return true;
}

// After "\": "uXXXX", a surrogate pair as two such escapes.
bool JsonPathLexer::parseUnicodeEscape(std::string &out) {
    char32_t unit = 0;
    if (!parseHex4(unit))
        return false;
    if (unit >= 0xDC00 && unit <= 0xDFFF)
        return fail("low surrogate without a high one");
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        if (!startsWith("\\u"))
            return fail("high surrogate without a low one");
        // Skips the backslash; parseHex4 then skips the 'u'.
        ++m_pos;
        char32_t low = 0;
        if (!parseHex4(low))
            return false;
        if (low < 0xDC00 || low > 0xDFFF)
            return fail("high surrogate without a low one");
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, unit);
    return true;
}

// At "u": reads "uXXXX".
bool JsonPathLexer::parseHex4(char32_t &unit) {
    // Skips the 'u'. Example: "u00E9" gives 0xE9.
    ++m_pos;
    unit = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = peek();
        int digit = 0;
        if (isDigit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return fail("expected four hex digits");
        unit = unit * 16 + char32_t(digit);
        ++m_pos;
    }
    return true;
}

bool JsonPathLexer::parseMemberName(std::string &name) {
    const std::size_t start = m_pos;
    while (!atEnd()) {
        const char c = peek();
        // A digit may not come first, so ".1a" fails with "expected a member name".
        if (isAlpha(c) || c == '_' || (isDigit(c) && m_pos > start)) {
            ++m_pos;
            continue;
        }
        // Any other ASCII character ends the name. Bytes from 0x80 up must form valid UTF-8 and
        // belong to the name.
        if (static_cast<unsigned char>(c) < 0x80)
            break;
        char32_t codePoint = 0;
        if (!decodeUtf8(m_text, m_pos, codePoint))
            return fail("invalid UTF-8");
    }
    if (m_pos == start)
        return fail("expected a member name");
    name.assign(m_text.substr(start, m_pos - start));
    return true;
}

// number = (int / "-0") [ "." 1*DIGIT ] [ "e" [ "-" / "+" ] 1*DIGIT ]
bool JsonPathLexer::parseNumber(Json &literal) {
    const std::size_t start = m_pos;
    if (peek() == '-')
        ++m_pos;
    if (!isDigit(peek()))
        return fail("expected a digit");
    // A single leading zero is allowed, as in "0.5" or "-0", but "01" is refused.
    if (peek() == '0' && isDigit(peek(1)))
        return fail("no leading zeros in a number");
    while (isDigit(peek()))
        ++m_pos;
    bool whole = true;
    if (peek() == '.') {
        ++m_pos;
        if (!isDigit(peek()))
            return fail("expected a digit after the point");
        while (isDigit(peek()))
            ++m_pos;
        whole = false;
    }
    if (peek() == 'e' || peek() == 'E') {
        ++m_pos;
        if (peek() == '-' || peek() == '+')
            ++m_pos;
        if (!isDigit(peek()))
            return fail("expected a digit in the exponent");
        while (isDigit(peek()))
            ++m_pos;
        whole = false;
    }
    const char *first = m_text.data() + start;
    const char *last = m_text.data() + m_pos;
    std::int64_t integer = 0;
    // "12" becomes integer 12, while "1.0" and "1e2" become doubles. Whole numbers too large for
    // int64 also fall through to double.
    if (whole && std::from_chars(first, last, integer).ec == std::errc()) {
        literal = integer;
        return true;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range)
        return fail("number out of range");
    if (error != std::errc() || end != last)
        return fail("invalid number");
    literal = value;
    return true;
}
