/*
 * Translates an I-Regexp into an equivalent QRegularExpression pattern by recursive descent over
 * its bytes: one translator walks the pattern with a shared cursor, each grammar method consumes
 * input and appends its translation to one output string, and any false return abandons the whole
 * pattern. compileIRegexp then anchors the result for whole-text mode and lets the engine check it
 * again.
 */
#include "vantor/json/jsonpath/iregexp.h"

#include "vantor/json/jsonpath/jsonpath_utf8.h"

using namespace Qt::StringLiterals;

namespace {

bool isAsciiAlphanumeric(char32_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A code point spelled so the platform engine reads it literally, inside and outside classes.
void appendLiteral(QString &out, char32_t c) {
    // ASCII punctuation and blanks become hex escapes, so '.' is written \x{2e} and '-' \x{2d};
    // the engine then reads them literally even inside a class, where '-', ']' or '^' would
    // otherwise mean something.
    if (c < 0x80 && !isAsciiAlphanumeric(c))
        out += u"\\x{"_s + QString::number(uint(c), 16) + u'}';
    else
        out += QString::fromUcs4(&c, 1);
}

class IRegexpTranslator {
public:
    explicit IRegexpTranslator(std::string_view pattern)
        : m_pattern(pattern) {}

    std::optional<QString> translate() {
        // A stray close parenthesis stops the top level early, so "a)" leaves the cursor short of
        // the end and is refused.
        if (!alternatives() || m_pos != m_pattern.size())
            return std::nullopt;
        return m_out;
    }

private:
    // Bounds the recursion of nested groups: a 201st open parenthesis refuses the pattern.
    static constexpr int maxDepth = 200;

    bool atEnd() const { return m_pos >= m_pattern.size(); }
    char peek() const { return atEnd() ? '\0' : m_pattern[m_pos]; }

    bool alternatives() {
        if (!branch())
            return false;
        while (peek() == '|') {
            ++m_pos;
            m_out += u'|';
            if (!branch())
                return false;
        }
        return true;
    }

    bool branch() {
        // '|' and ')' are left for the caller; an empty branch, as in "a|", is accepted.
        while (!atEnd() && peek() != '|' && peek() != ')') {
            // An anchor takes no quantifier, so in "^*" the '*' reaches atom and is refused.
            if (anchor())
                continue;
            if (!atom() || !quantifier())
                return false;
        }
        return true;
    }

    // "^" and "$" anchor at the start and the very end of the text, as the shared conformance
    // suite and common engines read them; they take no quantifier.
    bool anchor() {
        if (peek() != '^' && peek() != '$')
            return false;
        // \z rather than $, which the platform engine also lets match before a final newline.
        m_out += peek() == '^' ? u"\\A"_s : u"\\z"_s;
        ++m_pos;
        return true;
    }

    bool atom() {
        const char c = peek();
        if (c == '(') {
            if (++m_depth > maxDepth)
                return false;
            ++m_pos;
            // Groups become non-capturing, so the output has no capture groups.
            m_out += u"(?:"_s;
            if (!alternatives() || peek() != ')')
                return false;
            ++m_pos;
            m_out += u')';
            --m_depth;
            return true;
        }
        if (c == '.') {
            ++m_pos;
            m_out += u"[^\\n\\r]"_s;
            return true;
        }
        if (c == '[')
            return charClassExpr();
        if (c == '\\')
            return escape(/*allowCategory=*/true);
        // A quantifier or close bracket with nothing to apply to: in "a**" the second '*' ends up
        // here.
        if (c == ')' || c == '*' || c == '+' || c == '?' || c == ']' || c == '{' || c == '|' || c == '}')
            return false;
        return plainChar();
    }

    bool quantifier() {
        const char c = peek();
        if (c == '*' || c == '+' || c == '?') {
            ++m_pos;
            m_out += QChar::fromLatin1(c);
            return true;
        }
        if (c != '{')
            return true;
        // {n}, {n,} and {n,m} are copied as is; "{,5}" fails because digits needs at least one
        // digit.
        ++m_pos;
        QString bounds;
        if (!digits(bounds))
            return false;
        if (peek() == ',') {
            ++m_pos;
            bounds += u',';
            if (peek() != '}' && !digits(bounds))
                return false;
        }
        if (peek() != '}')
            return false;
        ++m_pos;
        m_out += u'{' + bounds + u'}';
        return true;
    }

    bool digits(QString &out) {
        const std::size_t start = m_pos;
        while (peek() >= '0' && peek() <= '9')
            out += QChar::fromLatin1(m_pattern[m_pos++]);
        return m_pos > start;
    }

    // "\" then a character that needs escaping, n, r, t, or (where allowed) a category.
    bool escape(bool allowCategory) {
        ++m_pos;
        const char c = peek();
        if (c == 'n' || c == 'r' || c == 't') {
            ++m_pos;
            m_out += u'\\' + QChar::fromLatin1(c);
            return true;
        }
        if (c == 'p' || c == 'P')
            return allowCategory && category();
        static constexpr std::string_view escapable = "()*+-.?[\\]^{|}";
        // Anything outside the set, such as "\d" or "\w", is refused; a kept one goes through
        // appendLiteral, so "\." becomes \x{2e}.
        if (c == '\0' || escapable.find(c) == std::string_view::npos)
            return false;
        ++m_pos;
        appendLiteral(m_out, char32_t(c));
        return true;
    }

    // \p{..} or \P{..} with one of the general categories the grammar lists.
    bool category() {
        const char kind = m_pattern[m_pos++];
        if (peek() != '{')
            return false;
        ++m_pos;
        const std::size_t close = m_pattern.find('}', m_pos);
        if (close == std::string_view::npos)
            return false;
        const std::string_view name = m_pattern.substr(m_pos, close - m_pos);
        static constexpr std::string_view majors = "LMNPZSC";
        static constexpr std::string_view minors[] = {"lmotu", "cen",  "dlo", "cdefios",
                                                      "lps",   "ckmo", "cfno"};
        if (name.empty() || name.size() > 2)
            return false;
        // The name is one major letter, optionally with a minor one from the list at the same
        // index: "Lu" finds L at index 0 and u in "lmotu"; "Lx" and "Lul" are refused.
        const std::size_t major = majors.find(name[0]);
        if (major == std::string_view::npos)
            return false;
        if (name.size() == 2 && minors[major].find(name[1]) == std::string_view::npos)
            return false;
        m_pos = close + 1;
        m_out += u'\\' + QChar::fromLatin1(kind) + u'{' + QString::fromLatin1(name) + u'}';
        return true;
    }

    bool charClassExpr() {
        ++m_pos;
        m_out += u'[';
        if (peek() == '^') {
            ++m_pos;
            m_out += u'^';
        }
        bool first = true;
        for (;; first = false) {
            const char c = peek();
            // first makes a ']' right after the opening fall through to classChar, which refuses
            // it, so "[]" and "[^]" are refused.
            if (c == ']' && !first)
                break;
            if (c == '-') {
                // Only as the first or the last character of the class.
                ++m_pos;
                appendLiteral(m_out, u'-');
                if (first)
                    continue;
                if (peek() != ']')
                    return false;
                break;
            }
            // A category may stand alone in a class but not end a range: "[a-\p{L}]" reaches
            // classChar, where categories are off.
            if (c == '\\' && m_pos + 1 < m_pattern.size() &&
                (m_pattern[m_pos + 1] == 'p' || m_pattern[m_pos + 1] == 'P')) {
                if (!escape(/*allowCategory=*/true))
                    return false;
                continue;
            }
            if (!classChar())
                return false;
            // A '-' before ']' is left for the top of the loop, so "[a-]" ends with a literal '-';
            // a range's own '-' is written raw, unlike a literal one.
            if (peek() == '-' && m_pos + 1 < m_pattern.size() && m_pattern[m_pos + 1] != ']') {
                ++m_pos;
                m_out += u'-';
                if (!classChar())
                    return false;
            }
        }
        ++m_pos;
        m_out += u']';
        return true;
    }

    bool classChar() {
        const char c = peek();
        if (c == '\\')
            return escape(/*allowCategory=*/false);
        // An unclosed class reaches the end here and is refused.
        if (atEnd() || c == '-' || c == '[' || c == ']')
            return false;
        return plainChar();
    }

    // A character that stands for itself.
    bool plainChar() {
        char32_t codePoint = 0;
        // Bytes that do not decode as UTF-8 refuse the pattern.
        if (!decodeUtf8(m_pattern, m_pos, codePoint))
            return false;
        appendLiteral(m_out, codePoint);
        return true;
    }

    std::string_view m_pattern;
    std::size_t m_pos = 0;
    int m_depth = 0;
    QString m_out;
};

} // namespace

std::optional<QString> translateIRegexp(std::string_view pattern) {
    return IRegexpTranslator(pattern).translate();
}

std::optional<QRegularExpression> compileIRegexp(std::string_view pattern, IRegexpMode mode) {
    const std::optional<QString> translated = translateIRegexp(pattern);
    if (!translated)
        return std::nullopt;
    QRegularExpression expression(
        mode == IRegexpMode::WholeText ? QRegularExpression::anchoredPattern(*translated) : *translated);
    if (!expression.isValid())
        return std::nullopt;
    return expression;
}

bool iRegexpMatches(const QRegularExpression &expression, std::string_view text) {
    return expression.match(QString::fromUtf8(text.data(), qsizetype(text.size()))).hasMatch();
}
