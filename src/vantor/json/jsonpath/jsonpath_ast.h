#pragma once

#include "vantor/json/json_value.h"

#include <QRegularExpression>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The compiled form of a query. Built once by the parser, read by the evaluator.

struct JsonPathExpr;

struct JsonPathSlice {
    std::optional<std::int64_t> start;
    std::optional<std::int64_t> end;
    std::int64_t step = 1;
};

struct JsonPathSelector {
    enum class Kind { Name, Wildcard, Index, Slice, Filter };
    Kind kind = Kind::Wildcard;
    std::string name;
    std::int64_t index = 0;
    JsonPathSlice slice;
    std::shared_ptr<const JsonPathExpr> filter;
};

struct JsonPathSegment {
    bool descendant = false;
    std::vector<JsonPathSelector> selectors;
};

struct JsonPathQueryAst {
    bool relative = false; // starts at "@" (the filter's current node) instead of "$"
    std::vector<JsonPathSegment> segments;

    // At most one node whatever the document: child segments of one name or index each.
    bool isSingular() const {
        for (const JsonPathSegment &segment : segments) {
            if (segment.descendant || segment.selectors.size() != 1)
                return false;
            const auto kind = segment.selectors.front().kind;
            if (kind != JsonPathSelector::Kind::Name && kind != JsonPathSelector::Kind::Index)
                return false;
        }
        return true;
    }
};

enum class JsonPathFunction { Length, Count, Match, Search, Value };
enum class JsonPathCompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

struct JsonPathExpr {
    enum class Kind {
        Or,       // operands: two or more logical expressions
        And,      // operands: two or more logical expressions
        Not,      // operands: one logical expression
        Compare,  // operands: two comparables
        Literal,  // literal
        Query,    // query; as a logical expression: the query selects something
        Function, // function, operands: its arguments
    };
    Kind kind = Kind::Literal;
    std::vector<JsonPathExpr> operands;
    JsonPathCompareOp op = JsonPathCompareOp::Equal;
    Json literal;
    JsonPathQueryAst query;
    JsonPathFunction function = JsonPathFunction::Length;
    // match()/search() with a literal pattern compile it once; an invalid pattern stays empty.
    std::optional<QRegularExpression> regex;
    bool regexIsLiteral = false;
};
