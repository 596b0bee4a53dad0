#include "vantor/json/jsonpath/jsonpath_parser.h"

#include "vantor/json/jsonpath/iregexp.h"
#include "vantor/json/jsonpath/jsonpath_functions.h"
#include "vantor/json/jsonpath/jsonpath_utf8.h"

#include <charconv>

namespace {

// Indices and slice bounds stay within the integers that every JSON peer reads exactly.
constexpr std::int64_t maxExactInteger = (std::int64_t(1) << 53) - 1;
constexpr int maxNesting = 128;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}

class Parser {
public:
    explicit Parser(std::string_view text)
        : m_text(text) {}

    JsonPathParseResult parse(JsonPathSyntax syntax) {
        JsonPathParseResult result;
        std::size_t end = m_text.size();
        if (syntax == JsonPathSyntax::Lenient) {
            while (m_pos < end && isBlank(m_text[m_pos]))
                ++m_pos;
            while (end > m_pos && isBlank(m_text[end - 1]))
                --end;
            m_text = m_text.substr(0, end);
        }
        JsonPathQueryAst query;
        if (peek() != '$')
            fail("a query starts with $");
        else if (parseQuery(query) && !atEnd())
            fail("unexpected character");
        if (m_error)
            result.error = *m_error;
        else
            result.query = std::move(query);
        return result;
    }

private:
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

    // "$" or "@" followed by segments.
    bool parseQuery(JsonPathQueryAst &query) {
        query.relative = m_text[m_pos++] == '@';
        for (;;) {
            const std::size_t save = m_pos;
            skipBlank();
            if (peek() != '.' && peek() != '[') {
                m_pos = save;
                return true;
            }
            JsonPathSegment &segment = query.segments.emplace_back();
            if (!parseSegment(segment))
                return false;
        }
    }

    bool parseSegment(JsonPathSegment &segment) {
        if (peek() == '[')
            return parseBracketed(segment.selectors);
        ++m_pos;
        if (peek() == '.') {
            ++m_pos;
            segment.descendant = true;
            if (peek() == '[')
                return parseBracketed(segment.selectors);
        }
        JsonPathSelector &selector = segment.selectors.emplace_back();
        if (peek() == '*') {
            ++m_pos;
            selector.kind = JsonPathSelector::Kind::Wildcard;
            return true;
        }
        selector.kind = JsonPathSelector::Kind::Name;
        return parseMemberName(selector.name);
    }

    bool parseMemberName(std::string &name) {
        const std::size_t start = m_pos;
        while (!atEnd()) {
            const char c = peek();
            if (isAlpha(c) || c == '_' || (isDigit(c) && m_pos > start)) {
                ++m_pos;
                continue;
            }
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

    bool parseBracketed(std::vector<JsonPathSelector> &selectors) {
        ++m_pos;
        for (;;) {
            skipBlank();
            if (!parseSelector(selectors.emplace_back()))
                return false;
            skipBlank();
            if (peek() == ']') {
                ++m_pos;
                return true;
            }
            if (!expect(',', "expected , or ]"))
                return false;
        }
    }

    bool parseSelector(JsonPathSelector &selector) {
        const char c = peek();
        if (c == '\'' || c == '"') {
            selector.kind = JsonPathSelector::Kind::Name;
            return parseStringLiteral(selector.name);
        }
        if (c == '*') {
            ++m_pos;
            selector.kind = JsonPathSelector::Kind::Wildcard;
            return true;
        }
        if (c == '?') {
            ++m_pos;
            skipBlank();
            selector.kind = JsonPathSelector::Kind::Filter;
            auto filter = std::make_shared<JsonPathExpr>();
            if (!parseLogicalOr(*filter))
                return false;
            selector.filter = std::move(filter);
            return true;
        }
        return parseIndexOrSlice(selector);
    }

    bool startsInteger() const { return isDigit(peek()) || peek() == '-'; }

    bool parseIndexOrSlice(JsonPathSelector &selector) {
        std::optional<std::int64_t> start;
        if (startsInteger()) {
            std::int64_t value = 0;
            if (!parseInteger(value))
                return false;
            start = value;
        }
        const std::size_t save = m_pos;
        skipBlank();
        if (peek() != ':') {
            m_pos = save;
            if (!start)
                return fail("expected a selector");
            selector.kind = JsonPathSelector::Kind::Index;
            selector.index = *start;
            return true;
        }
        ++m_pos;
        selector.kind = JsonPathSelector::Kind::Slice;
        selector.slice.start = start;
        skipBlank();
        if (startsInteger()) {
            std::int64_t value = 0;
            if (!parseInteger(value))
                return false;
            selector.slice.end = value;
            skipBlank();
        }
        if (peek() != ':')
            return true;
        ++m_pos;
        skipBlank();
        if (startsInteger())
            return parseInteger(selector.slice.step);
        return true;
    }

    // "0", or digits without a leading zero, optionally negative.
    bool parseInteger(std::int64_t &value) {
        const std::size_t start = m_pos;
        const bool negative = peek() == '-';
        if (negative)
            ++m_pos;
        if (!isDigit(peek()))
            return fail("expected a digit");
        if (peek() == '0' && (negative || isDigit(peek(1))))
            return fail("no leading zeros or -0 in an integer");
        std::int64_t magnitude = 0;
        while (isDigit(peek())) {
            magnitude = magnitude * 10 + (m_text[m_pos++] - '0');
            if (magnitude > maxExactInteger) {
                m_pos = start;
                return fail("integer out of range");
            }
        }
        value = negative ? -magnitude : magnitude;
        return true;
    }

    bool parseStringLiteral(std::string &out) {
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
            if (!decodeUtf8(m_text, m_pos, codePoint))
                return fail("invalid UTF-8");
            out.append(m_text.substr(start, m_pos - start));
        }
    }

    bool parseEscape(char quote, std::string &out) {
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
            if (c != quote)
                return fail("invalid escape");
            out += c;
        }
        ++m_pos;
        return true;
    }

    // After "\": "uXXXX", a surrogate pair as two such escapes.
    bool parseUnicodeEscape(std::string &out) {
        char32_t unit = 0;
        if (!parseHex4(unit))
            return false;
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return fail("low surrogate without a high one");
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (!startsWith("\\u"))
                return fail("high surrogate without a low one");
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
    bool parseHex4(char32_t &unit) {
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

    // Filter expressions.

    bool parseLogicalOr(JsonPathExpr &expr) { return parseChain(expr, "||", JsonPathExpr::Kind::Or); }

    bool parseLogicalAnd(JsonPathExpr &expr) { return parseChain(expr, "&&", JsonPathExpr::Kind::And); }

    // operand *(S op S operand), with && binding tighter than ||.
    bool parseChain(JsonPathExpr &expr, std::string_view op, JsonPathExpr::Kind kind) {
        JsonPathExpr first;
        if (!(kind == JsonPathExpr::Kind::Or ? parseLogicalAnd(first) : parseBasic(first)))
            return false;
        std::vector<JsonPathExpr> operands;
        operands.push_back(std::move(first));
        for (;;) {
            const std::size_t save = m_pos;
            skipBlank();
            if (!startsWith(op)) {
                m_pos = save;
                break;
            }
            m_pos += op.size();
            skipBlank();
            JsonPathExpr next;
            if (!(kind == JsonPathExpr::Kind::Or ? parseLogicalAnd(next) : parseBasic(next)))
                return false;
            operands.push_back(std::move(next));
        }
        if (operands.size() == 1) {
            expr = std::move(operands.front());
        } else {
            expr.kind = kind;
            expr.operands = std::move(operands);
        }
        return true;
    }

    bool parseBasic(JsonPathExpr &expr) {
        if (++m_depth > maxNesting)
            return fail("nested too deeply");
        const bool ok = parseBasicUnnested(expr);
        --m_depth;
        return ok;
    }

    bool parseBasicUnnested(JsonPathExpr &expr) {
        if (peek() == '!') {
            ++m_pos;
            skipBlank();
            expr.kind = JsonPathExpr::Kind::Not;
            JsonPathExpr &operand = expr.operands.emplace_back();
            if (peek() == '(')
                return parseParenthesised(operand);
            const std::size_t start = m_pos;
            if (!parseOperand(operand))
                return false;
            return checkTest(operand, start);
        }
        if (peek() == '(')
            return parseParenthesised(expr);
        const std::size_t start = m_pos;
        JsonPathExpr left;
        if (!parseOperand(left))
            return false;
        const std::size_t save = m_pos;
        skipBlank();
        const std::optional<JsonPathCompareOp> op = parseCompareOp();
        if (!op) {
            m_pos = save;
            if (!checkTest(left, start))
                return false;
            expr = std::move(left);
            return true;
        }
        if (!checkComparable(left, start))
            return false;
        skipBlank();
        const std::size_t rightStart = m_pos;
        JsonPathExpr right;
        if (!parseOperand(right) || !checkComparable(right, rightStart))
            return false;
        expr.kind = JsonPathExpr::Kind::Compare;
        expr.op = *op;
        expr.operands.push_back(std::move(left));
        expr.operands.push_back(std::move(right));
        return true;
    }

    bool parseParenthesised(JsonPathExpr &expr) {
        ++m_pos;
        skipBlank();
        if (!parseLogicalOr(expr))
            return false;
        skipBlank();
        return expect(')', "expected )");
    }

    std::optional<JsonPathCompareOp> parseCompareOp() {
        static constexpr std::pair<std::string_view, JsonPathCompareOp> ops[] = {
            {"==", JsonPathCompareOp::Equal},     {"!=", JsonPathCompareOp::NotEqual},
            {"<=", JsonPathCompareOp::LessEqual}, {">=", JsonPathCompareOp::GreaterEqual},
            {"<", JsonPathCompareOp::Less},       {">", JsonPathCompareOp::Greater},
        };
        for (const auto &[text, op] : ops) {
            if (startsWith(text)) {
                m_pos += text.size();
                return op;
            }
        }
        return std::nullopt;
    }

    // A literal, a query or a function call; where it may stand is checked by the caller.
    bool parseOperand(JsonPathExpr &expr) {
        const char c = peek();
        if (c == '@' || c == '$') {
            expr.kind = JsonPathExpr::Kind::Query;
            return parseQuery(expr.query);
        }
        if (c == '\'' || c == '"') {
            expr.kind = JsonPathExpr::Kind::Literal;
            std::string text;
            if (!parseStringLiteral(text))
                return false;
            expr.literal = std::move(text);
            return true;
        }
        if (c == '-' || isDigit(c))
            return parseNumber(expr);
        if (isLower(c))
            return parseNameOrKeyword(expr);
        return fail("expected a query, a literal or a function");
    }

    // number = (int / "-0") [ "." 1*DIGIT ] [ "e" [ "-" / "+" ] 1*DIGIT ]
    bool parseNumber(JsonPathExpr &expr) {
        const std::size_t start = m_pos;
        if (peek() == '-')
            ++m_pos;
        if (!isDigit(peek()))
            return fail("expected a digit");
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
        expr.kind = JsonPathExpr::Kind::Literal;
        std::int64_t integer = 0;
        if (whole && std::from_chars(first, last, integer).ec == std::errc()) {
            expr.literal = integer;
            return true;
        }
        double value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        if (error == std::errc::invalid_argument || end != last)
            return fail("invalid number");
        expr.literal = value;
        return true;
    }

    bool parseNameOrKeyword(JsonPathExpr &expr) {
        const std::size_t start = m_pos;
        while (isLower(peek()) || isDigit(peek()) || peek() == '_')
            ++m_pos;
        const std::string_view name = m_text.substr(start, m_pos - start);
        if (peek() == '(')
            return parseFunction(expr, name, start);
        expr.kind = JsonPathExpr::Kind::Literal;
        if (name == "true")
            expr.literal = true;
        else if (name == "false")
            expr.literal = false;
        else if (name == "null")
            expr.literal = nullptr;
        else
            return fail("unknown name");
        return true;
    }

    bool parseFunction(JsonPathExpr &expr, std::string_view name, std::size_t start) {
        const JsonPathFunctionSignature *signature = findJsonPathFunction(name);
        if (!signature) {
            m_pos = start;
            return fail("unknown function");
        }
        expr.kind = JsonPathExpr::Kind::Function;
        expr.function = signature->function;
        ++m_pos;
        skipBlank();
        if (peek() != ')') {
            for (;;) {
                if (expr.operands.size() >= signature->parameters.size())
                    return fail("too many arguments");
                const std::size_t argumentStart = m_pos;
                JsonPathExpr &argument = expr.operands.emplace_back();
                if (!parseArgument(argument) ||
                    !checkArgument(argument, signature->parameters[expr.operands.size() - 1], argumentStart))
                    return false;
                skipBlank();
                if (peek() != ',')
                    break;
                ++m_pos;
                skipBlank();
            }
        }
        if (!expect(')', "expected )"))
            return false;
        if (expr.operands.size() != signature->parameters.size()) {
            m_pos = start;
            return fail("wrong number of arguments");
        }
        compileLiteralPattern(expr);
        return true;
    }

    // A lone literal, query or call, else a logical expression.
    bool parseArgument(JsonPathExpr &argument) {
        const std::size_t start = m_pos;
        if (peek() != '!' && peek() != '(') {
            const std::optional<JsonPathError> before = m_error;
            if (parseOperand(argument)) {
                const std::size_t end = m_pos;
                skipBlank();
                if (peek() == ',' || peek() == ')') {
                    m_pos = end;
                    return true;
                }
            }
            m_error = before;
            m_pos = start;
            argument = JsonPathExpr();
        }
        return parseLogicalOr(argument);
    }

    static bool isLogical(const JsonPathExpr &expr) {
        using K = JsonPathExpr::Kind;
        return expr.kind == K::Or || expr.kind == K::And || expr.kind == K::Not || expr.kind == K::Compare;
    }

    static JsonPathType functionResult(const JsonPathExpr &expr) {
        return jsonPathFunctionSignature(expr.function).result;
    }

    bool failAt(std::size_t position, const char *message) {
        m_pos = position;
        return fail(message);
    }

    // Where a value is wanted: a literal, a query of at most one node, or a call giving a value.
    bool isValueExpression(const JsonPathExpr &expr) const {
        switch (expr.kind) {
        case JsonPathExpr::Kind::Literal:
            return true;
        case JsonPathExpr::Kind::Query:
            return expr.query.isSingular();
        case JsonPathExpr::Kind::Function:
            return functionResult(expr) == JsonPathType::Value;
        default:
            return false;
        }
    }

    bool checkComparable(const JsonPathExpr &expr, std::size_t start) {
        if (!isValueExpression(expr))
            return failAt(start, "not comparable: a literal, a single-node query or a value function");
        return true;
    }

    bool checkTest(const JsonPathExpr &expr, std::size_t start) {
        if (expr.kind == JsonPathExpr::Kind::Query ||
            (expr.kind == JsonPathExpr::Kind::Function && functionResult(expr) != JsonPathType::Value))
            return true;
        return failAt(start, "a test needs a query or a logical function");
    }

    bool checkArgument(const JsonPathExpr &argument, JsonPathType parameter, std::size_t start) {
        bool ok = false;
        switch (parameter) {
        case JsonPathType::Value:
            ok = isValueExpression(argument);
            break;
        case JsonPathType::Nodes:
            ok = argument.kind == JsonPathExpr::Kind::Query ||
                 (argument.kind == JsonPathExpr::Kind::Function &&
                  functionResult(argument) == JsonPathType::Nodes);
            break;
        case JsonPathType::Logical:
            ok = isLogical(argument) || argument.kind == JsonPathExpr::Kind::Query ||
                 (argument.kind == JsonPathExpr::Kind::Function &&
                  functionResult(argument) != JsonPathType::Value);
            break;
        }
        return ok || failAt(start, "argument of the wrong type");
    }

    static void compileLiteralPattern(JsonPathExpr &call) {
        if (call.function != JsonPathFunction::Match && call.function != JsonPathFunction::Search)
            return;
        const JsonPathExpr &pattern = call.operands[1];
        if (pattern.kind != JsonPathExpr::Kind::Literal)
            return;
        call.regexIsLiteral = true;
        if (pattern.literal.is_string())
            call.regex = compileIRegexp(pattern.literal.get_ref<const std::string &>(),
                                        call.function == JsonPathFunction::Match ? IRegexpMode::WholeText
                                                                                 : IRegexpMode::Anywhere);
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_depth = 0;
    std::optional<JsonPathError> m_error;
};

} // namespace

JsonPathParseResult parseJsonPath(std::string_view text, JsonPathSyntax syntax) {
    return Parser(text).parse(syntax);
}
