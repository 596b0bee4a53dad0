/*
 * Wraps a parsed query for selection: compile hands back either a JsonPath or the parser's error,
 * and the select methods run a JsonPathEvaluator over the document.
 */
#include "vantor/json/jsonpath/jsonpath.h"

#include "vantor/json/jsonpath/jsonpath_evaluator.h"
#include "vantor/json/jsonpath/jsonpath_normalized_path.h"

JsonPathCompileResult JsonPath::compile(std::string_view text, JsonPathSyntax syntax) {
    JsonPathParseResult parsed = parseJsonPath(text, syntax);
    if (!parsed.query)
        return {nullptr, std::move(parsed.error)};
    // The private constructor rules out make_shared here, hence new.
    return {std::shared_ptr<const JsonPath>(new JsonPath(std::move(*parsed.query))), {}};
}

void JsonPath::select(const Json &root, std::vector<const Json *> &nodes) const {
    JsonPathEvaluator evaluator(root, /*trackLocations=*/false);
    // A singular query yields at most one node, so it skips the reference list.
    if (m_singular) {
        if (const Json *node = evaluator.selectSingular(m_query))
            nodes.push_back(node);
        return;
    }
    std::vector<JsonPathNodeRef> refs;
    evaluator.select(m_query, refs);
    nodes.reserve(nodes.size() + refs.size());
    for (const JsonPathNodeRef &ref : refs)
        nodes.push_back(ref.value);
}

std::vector<const Json *> JsonPath::select(const Json &root) const {
    std::vector<const Json *> nodes;
    select(root, nodes);
    return nodes;
}

std::vector<JsonPathLocatedNode> JsonPath::selectLocated(const Json &root) const {
    std::vector<JsonPathNodeRef> refs;
    // Location tracking is on only here, where each node's normalized path is built.
    JsonPathEvaluator evaluator(root, /*trackLocations=*/true);
    evaluator.select(m_query, refs);
    std::vector<JsonPathLocatedNode> nodes;
    nodes.reserve(refs.size());
    for (const JsonPathNodeRef &ref : refs)
        nodes.push_back({ref.value, normalizedJsonPath(ref.step)});
    return nodes;
}
