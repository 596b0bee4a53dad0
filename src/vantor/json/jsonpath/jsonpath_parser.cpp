/*
 * Parses query text into a JsonPathQueryAst by recursive descent, on top of the lexer's cursor and
 * first-error record. parse checks the leading "$", reads segments and their selectors, and
 * requires the text to end there. Filter expressions are read with && binding tighter than ||.
 * Each operand and function argument is checked against where it stands, using the declared
 * function types. Literal regex patterns for match() and search() are compiled once here, so
 * evaluation can reuse them.
 */
#include "vantor/json/jsonpath/jsonpath_parser.h"

#include "vantor/json/jsonpath/iregexp.h"
#include "vantor/json/jsonpath/jsonpath_functions.h"
#include "vantor/json/jsonpath/jsonpath_lexer.h"

namespace {

// Limits how deeply parseBasic may recurse, counted in m_depth.
constexpr int maxNesting = 128;

class Parser : JsonPathLexer {
public:
    using JsonPathLexer::JsonPathLexer;

    JsonPathParseResult parse(JsonPathSyntax syntax) {
        JsonPathParseResult result;
        // Lenient mode trims surrounding blanks. In strict mode a leading blank fails the "$"
        // check and a trailing one fails the end check.
        if (syntax == JsonPathSyntax::Lenient)
            trimBlankEnds();
        JsonPathQueryAst query;
        if (peek() != '$')
            fail("a query starts with $");
        else if (parseQuery(query) && !atEnd())
            fail("unexpected character");
        // A query is returned only when no error was recorded at any point.
        if (m_error)
            result.error = *m_error;
        else
            result.query = std::move(query);
        return result;
    }

private:
    // "$" or "@" followed by segments.
    bool parseQuery(JsonPathQueryAst &query) {
        query.relative = peek() == '@';
        // Skips the "$" or "@" that was just checked.
        ++m_pos;
        for (;;) {
            const std::size_t save = m_pos;
            skipBlank();
            if (peek() != '.' && peek() != '[') {
                // Blanks are consumed only when a segment follows them, so in "$.a " the cursor
                // stops before the blank.
                m_pos = save;
                return true;
            }
            JsonPathSegment &segment = query.segments.emplace_back();
            if (!parseSegment(segment))
                return false;
        }
    }

    bool parseSegment(JsonPathSegment &segment) {
        // Handles the shorthand forms ".name", ".*", "..name" and "..*", and ".." followed by
        // brackets.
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

    bool parseBracketed(std::vector<JsonPathSelector> &selectors) {
        // Reads one or more comma-separated selectors with optional blanks. "[]" fails in
        // parseIndexOrSlice.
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
            // The filter is attached to the selector only after it parsed completely.
            selector.filter = std::move(filter);
            return true;
        }
        return parseIndexOrSlice(selector);
    }

    bool parseIndexOrSlice(JsonPathSelector &selector) {
        std::optional<std::int64_t> start;
        if (startsInteger()) {
            std::int64_t value = 0;
            if (!parseInteger(value))
                return false;
            start = value;
        }
        // If no ':' follows, the cursor goes back before any blanks so the bracket loop sees them.
        // Examples: "[2]" is an index, "[1:3]" a slice with start 1 and end 3, and "[::-1]" a
        // slice with step -1.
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

    // Filter expressions.

    bool parseLogicalOr(JsonPathExpr &expr) { return parseChain(expr, "||", JsonPathExpr::Kind::Or); }

    bool parseLogicalAnd(JsonPathExpr &expr) { return parseChain(expr, "&&", JsonPathExpr::Kind::And); }

    // operand *(S op S operand), with && binding tighter than ||.
    bool parseChain(JsonPathExpr &expr, std::string_view op, JsonPathExpr::Kind kind) {
        // Or reads its operands through And, and And reads its operands through parseBasic. For
        // example, "@.a || @.b && @.c" becomes Or[@.a, And[@.b, @.c]].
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
        // A single operand is returned as it is, with no Or or And node around it.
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
        // Decremented on failure too, though parsing stops there anyway.
        --m_depth;
        return ok;
    }

    bool parseBasicUnnested(JsonPathExpr &expr) {
        if (peek() == '!') {
            ++m_pos;
            skipBlank();
            expr.kind = JsonPathExpr::Kind::Not;
            JsonPathExpr &operand = expr.operands.emplace_back();
            // Without parentheses, ! takes a single test operand only. In "!@.a == 1" the "== 1"
            // remains and later fails with "expected , or ]".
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
            // With no comparison operator, the operand must be usable as a test; otherwise failAt
            // moves the cursor back to the operand's start.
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
        // Two-character operators come first, so "<=" is not read as "<" followed by "=".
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
            // "$" inside a filter starts an absolute query, and "@" a relative one.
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
        if (c == '-' || isDigit(c)) {
            expr.kind = JsonPathExpr::Kind::Literal;
            return parseNumber(expr.literal);
        }
        if (isLower(c))
            return parseNameOrKeyword(expr);
        return fail("expected a query, a literal or a function");
    }

    bool parseNameOrKeyword(JsonPathExpr &expr) {
        const std::size_t start = m_pos;
        // The name must be followed directly by "(" to count as a call, so "length (" reaches
        // "unknown name".
        while (isLower(peek()) || isDigit(peek()) || peek() == '_')
            ++m_pos;
        const std::string_view name = textFrom(start);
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
            // The error points at the start of the name rather than at "(".
            m_pos = start;
            return fail("unknown function");
        }
        expr.kind = JsonPathExpr::Kind::Function;
        expr.function = signature->function;
        ++m_pos;
        skipBlank();
        if (peek() != ')') {
            for (;;) {
                // Too many arguments are caught as they appear; too few are caught after ")".
                if (expr.operands.size() >= signature->parameters.size())
                    return fail("too many arguments");
                const std::size_t argumentStart = m_pos;
                JsonPathExpr &argument = expr.operands.emplace_back();
                // Each argument is checked against the parameter type at its own position.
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
        // First tries a lone operand followed by "," or ")". Otherwise it restores the earlier
        // error state, cursor and argument, then reparses the text as a logical expression.
        // Restoring m_error matters because fail keeps only the first error, and the abandoned
        // attempt could have set one.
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
            // Any query can supply nodes, even one that is not singular.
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
        // operands[1] exists because the argument count was checked, and match() and search() each
        // take two parameters.
        const JsonPathExpr &pattern = call.operands[1];
        if (pattern.kind != JsonPathExpr::Kind::Literal)
            return;
        // The flag is set even for a non-string literal. That leaves regex empty, so the evaluator
        // yields false without compiling anything.
        call.regexIsLiteral = true;
        if (pattern.literal.is_string())
            call.regex = compileIRegexp(pattern.literal.get_ref<const std::string &>(),
                                        call.function == JsonPathFunction::Match ? IRegexpMode::WholeText
                                                                                 : IRegexpMode::Anywhere);
    }

    int m_depth = 0;
};

} // namespace

JsonPathParseResult parseJsonPath(std::string_view text, JsonPathSyntax syntax) {
    // Each call builds a fresh parser, so no cursor, error or depth carries over between calls.
    return Parser(text).parse(syntax);
}
