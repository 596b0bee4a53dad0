/*
 * Runs a parsed query over one JSON document by passing a list of node references through the
 * query's segments, one segment at a time. Each segment's selectors are applied to every node in
 * the current list, and the results form the next list. Filters reuse the same machinery: test
 * evaluates a logical expression for one candidate child, valueOf turns literals, singular queries
 * and function calls into FilterValues, and nodesOf runs a subquery without tracking. When
 * tracking is on, member and element record each step in m_steps, so a node's location can later
 * be rebuilt from its step chain.
 */
#include "vantor/json/jsonpath/jsonpath_evaluator.h"

#include "vantor/json/jsonpath/iregexp.h"
#include "vantor/json/jsonpath/jsonpath_compare.h"
#include "vantor/json/jsonpath/jsonpath_utf8.h"

#include <algorithm>

// A value in a filter: a node of the document, a value a function computed, or nothing.
struct JsonPathEvaluator::FilterValue {
    // Points into the document or at a literal held by the expression; null means nothing.
    const Json *node = nullptr;
    // Holds results that exist in neither place, such as those of length() and count(). A pointer
    // from get() therefore stays valid only while this FilterValue lives.
    std::optional<Json> computed;

    // A computed value takes precedence over node.
    const Json *get() const { return computed ? &*computed : node; }
};

void JsonPathEvaluator::select(const JsonPathQueryAst &query, std::vector<JsonPathNodeRef> &nodes) {
    // The root starts with no step, so its location renders as "$".
    selectFrom(query, {&m_root, nullptr}, nodes, m_track);
}

void JsonPathEvaluator::selectFrom(const JsonPathQueryAst &query, JsonPathNodeRef start,
                                   std::vector<JsonPathNodeRef> &out, bool track) {
    // A bare "$" or "@" selects the start node itself.
    if (query.segments.empty()) {
        out.push_back(start);
        return;
    }
    std::vector<JsonPathNodeRef> input{start};
    std::vector<JsonPathNodeRef> output;
    for (std::size_t i = 0; i < query.segments.size(); ++i) {
        const bool last = i + 1 == query.segments.size();
        // The last segment appends straight into out, which saves a copy and keeps anything
        // already in out.
        std::vector<JsonPathNodeRef> &target = last ? out : output;
        for (const JsonPathNodeRef node : input)
            applySegment(query.segments[i], node, target, track);
        if (!last) {
            // Swapping reuses both buffers instead of allocating a new list for each segment.
            input.swap(output);
            output.clear();
        }
    }
}

void JsonPathEvaluator::applySegment(const JsonPathSegment &segment, JsonPathNodeRef node,
                                     std::vector<JsonPathNodeRef> &out, bool track) {
    if (segment.descendant) {
        applyDescendant(segment, node, out, track);
        return;
    }
    for (const JsonPathSelector &selector : segment.selectors)
        applySelector(selector, node, out, track);
}

// The node itself, then each child's subtree in order: parents before their descendants.
void JsonPathEvaluator::applyDescendant(const JsonPathSegment &segment, JsonPathNodeRef node,
                                        std::vector<JsonPathNodeRef> &out, bool track) {
    // The selectors apply to this node before the recursion reaches its children. Members are
    // visited in the Json iteration order and elements by index.
    for (const JsonPathSelector &selector : segment.selectors)
        applySelector(selector, node, out, track);
    const Json &value = *node.value;
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it)
            applyDescendant(segment, member(node, it, track), out, track);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            applyDescendant(segment, element(node, i, track), out, track);
    }
}

void JsonPathEvaluator::applySelector(const JsonPathSelector &selector, JsonPathNodeRef node,
                                      std::vector<JsonPathNodeRef> &out, bool track) {
    const Json &value = *node.value;
    switch (selector.kind) {
    case JsonPathSelector::Kind::Name:
        // A name selector yields nothing on arrays and scalars, and nothing when the key is
        // absent.
        if (value.is_object()) {
            const auto it = value.find(selector.name);
            if (it != value.end())
                out.push_back(member(node, it, track));
        }
        return;
    case JsonPathSelector::Kind::Wildcard:
        if (value.is_object()) {
            for (auto it = value.begin(); it != value.end(); ++it)
                out.push_back(member(node, it, track));
        } else if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i)
                out.push_back(element(node, i, track));
        }
        return;
    case JsonPathSelector::Kind::Index:
        if (value.is_array()) {
            const auto size = std::int64_t(value.size());
            // A negative index counts from the end. For size 3, index -1 gives 2, while -4 gives
            // -1 and is dropped by the range check.
            const std::int64_t index = selector.index < 0 ? size + selector.index : selector.index;
            if (index >= 0 && index < size)
                out.push_back(element(node, std::size_t(index), track));
        }
        return;
    case JsonPathSelector::Kind::Slice:
        if (value.is_array())
            applySlice(selector.slice, node, out, track);
        return;
    case JsonPathSelector::Kind::Filter:
        if (value.is_object()) {
            for (auto it = value.begin(); it != value.end(); ++it) {
                // Each child is tested with itself as "@". Only matching children are pushed, so
                // only they get a step.
                if (test(*selector.filter, it.value()))
                    out.push_back(member(node, it, track));
            }
        } else if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (test(*selector.filter, value[i]))
                    out.push_back(element(node, i, track));
            }
        }
        return;
    }
}

void JsonPathEvaluator::applySlice(const JsonPathSlice &slice, JsonPathNodeRef node,
                                   std::vector<JsonPathNodeRef> &out, bool track) {
    const auto length = std::int64_t(node.value->size());
    const std::int64_t step = slice.step;
    // A step of 0 selects nothing.
    if (step == 0)
        return;
    const auto normalize = [length](std::int64_t i) { return i >= 0 ? i : length + i; };
    if (step > 0) {
        // For step 2 over [1:-1] on length 5, the bounds are lower 1 and upper 4, which yields
        // indices 1 and 3.
        const std::int64_t lower = std::clamp(normalize(slice.start.value_or(0)), std::int64_t(0), length);
        const std::int64_t upper = std::clamp(normalize(slice.end.value_or(length)), std::int64_t(0), length);
        for (std::int64_t i = lower; i < upper; i += step)
            out.push_back(element(node, std::size_t(i), track));
    } else {
        // With a negative step, -1 stands for "before index 0". For [::-1] on length 5, upper is 4
        // and the default end normalizes to -1, which yields 4, 3, 2, 1, 0.
        const std::int64_t upper =
            std::clamp(normalize(slice.start.value_or(length - 1)), std::int64_t(-1), length - 1);
        const std::int64_t lower =
            std::clamp(normalize(slice.end.value_or(-length - 1)), std::int64_t(-1), length - 1);
        for (std::int64_t i = upper; lower < i; i += step)
            out.push_back(element(node, std::size_t(i), track));
    }
}

JsonPathNodeRef JsonPathEvaluator::member(JsonPathNodeRef parent, Json::const_iterator it, bool track) {
    if (!track)
        return {&it.value(), nullptr};
    // push_front never moves existing elements, so earlier step pointers stay valid. The name
    // pointer refers to the key inside the document.
    m_steps.push_front({parent.step, &it.key(), 0});
    return {&it.value(), &m_steps.front()};
}

JsonPathNodeRef JsonPathEvaluator::element(JsonPathNodeRef parent, std::size_t index, bool track) {
    const Json *value = &(*parent.value)[index];
    if (!track)
        return {value, nullptr};
    m_steps.push_front({parent.step, nullptr, index});
    return {value, &m_steps.front()};
}

// Walks without building node lists. It reads only the first selector of each segment and treats
// every kind other than Name as an index, so it relies on the query being singular. It returns
// null as soon as a step finds the wrong type, a missing key or an index out of range.
const Json *JsonPathEvaluator::walkSingular(const JsonPathQueryAst &query, const Json &current) const {
    const Json *value = query.relative ? &current : &m_root;
    for (const JsonPathSegment &segment : query.segments) {
        const JsonPathSelector &selector = segment.selectors.front();
        if (selector.kind == JsonPathSelector::Kind::Name) {
            if (!value->is_object())
                return nullptr;
            const auto it = value->find(selector.name);
            if (it == value->end())
                return nullptr;
            value = &it.value();
        } else {
            if (!value->is_array())
                return nullptr;
            const auto size = std::int64_t(value->size());
            const std::int64_t index = selector.index < 0 ? size + selector.index : selector.index;
            if (index < 0 || index >= size)
                return nullptr;
            value = &(*value)[std::size_t(index)];
        }
    }
    return value;
}

std::vector<JsonPathNodeRef> JsonPathEvaluator::nodesOf(const JsonPathQueryAst &query, const Json &current) {
    std::vector<JsonPathNodeRef> nodes;
    // Subqueries inside filters never track, so testing candidates adds nothing to m_steps.
    selectFrom(query, {query.relative ? &current : &m_root, nullptr}, nodes, /*track=*/false);
    return nodes;
}

bool JsonPathEvaluator::test(const JsonPathExpr &expr, const Json &current) {
    switch (expr.kind) {
    case JsonPathExpr::Kind::Or:
        // any_of and all_of stop at the first deciding operand, so later operands may not be
        // evaluated.
        return std::any_of(expr.operands.begin(), expr.operands.end(),
                           [&](const JsonPathExpr &operand) { return test(operand, current); });
    case JsonPathExpr::Kind::And:
        return std::all_of(expr.operands.begin(), expr.operands.end(),
                           [&](const JsonPathExpr &operand) { return test(operand, current); });
    case JsonPathExpr::Kind::Not:
        return !test(expr.operands.front(), current);
    case JsonPathExpr::Kind::Compare: {
        // Both FilterValues live until the comparison returns, which keeps pointers to their
        // computed values valid.
        const FilterValue left = valueOf(expr.operands[0], current);
        const FilterValue right = valueOf(expr.operands[1], current);
        return compareJsonPathValues(expr.op, left.get(), right.get());
    }
    case JsonPathExpr::Kind::Query:
        // As a test, a query only asks whether any node exists. The singular walk answers this
        // without collecting nodes.
        if (expr.query.isSingular())
            return walkSingular(expr.query, current) != nullptr;
        return !nodesOf(expr.query, current).empty();
    case JsonPathExpr::Kind::Function:
        // The parser lets only functions without a Value result stand here. In the function table,
        // those are match() and search().
        return regexTest(expr, current);
    case JsonPathExpr::Kind::Literal:
        return false; // the parser lets no literal stand as a test
    }
    return false;
}

JsonPathEvaluator::FilterValue JsonPathEvaluator::valueOf(const JsonPathExpr &expr, const Json &current) {
    FilterValue result;
    if (expr.kind == JsonPathExpr::Kind::Literal) {
        // Points at the literal inside the expression tree, so the tree must outlive this value.
        result.node = &expr.literal;
    } else if (expr.kind == JsonPathExpr::Kind::Query) {
        result.node = walkSingular(expr.query, current);
    } else if (expr.kind == JsonPathExpr::Kind::Function) {
        const JsonPathExpr &argument = expr.operands.front();
        switch (expr.function) {
        case JsonPathFunction::Length: {
            const FilterValue value = valueOf(argument, current);
            const Json *json = value.get();
            // Counts code points, not bytes, so "é" has length 1. Numbers, booleans, null and
            // nothing leave the result as nothing.
            if (json && json->is_string())
                result.computed = utf8CodePointCount(json->get_ref<const std::string &>());
            else if (json && (json->is_array() || json->is_object()))
                result.computed = json->size();
            break;
        }
        case JsonPathFunction::Count:
            // An empty selection gives 0 rather than nothing.
            result.computed = nodesOf(argument.query, current).size();
            break;
        case JsonPathFunction::Value: {
            const std::vector<JsonPathNodeRef> nodes = nodesOf(argument.query, current);
            // Zero nodes, or more than one, leave the result as nothing.
            if (nodes.size() == 1)
                result.node = nodes.front().value;
            break;
        }
        case JsonPathFunction::Match:
        case JsonPathFunction::Search:
            break; // logical; the parser keeps them out of value positions
        }
    }
    return result;
}

// match() and search(): false unless both are texts and the pattern is a valid I-Regexp.
bool JsonPathEvaluator::regexTest(const JsonPathExpr &call, const Json &current) {
    const FilterValue text = valueOf(call.operands[0], current);
    if (!text.get() || !text.get()->is_string())
        return false;
    const std::string &subject = text.get()->get_ref<const std::string &>();
    // A literal pattern was compiled once at parse time. An empty regex, from an invalid pattern
    // or a non-string literal, makes the call false.
    if (call.regexIsLiteral)
        return call.regex && iRegexpMatches(*call.regex, subject);
    const FilterValue pattern = valueOf(call.operands[1], current);
    if (!pattern.get() || !pattern.get()->is_string())
        return false;
    // A pattern that comes from the document is compiled again for every candidate it is tested
    // against.
    const auto mode =
        call.function == JsonPathFunction::Match ? IRegexpMode::WholeText : IRegexpMode::Anywhere;
    const std::optional<QRegularExpression> expression =
        compileIRegexp(pattern.get()->get_ref<const std::string &>(), mode);
    return expression && iRegexpMatches(*expression, subject);
}
