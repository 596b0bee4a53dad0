#pragma once

#include "vantor/json/jsonpath/jsonpath_ast.h"

#include <forward_list>
#include <vector>

// Where a node sits: the member name or array index that leads to it from its parent.
struct JsonPathStep {
    const JsonPathStep *parent = nullptr;
    const std::string *name = nullptr; // none for an array element
    std::size_t index = 0;
};

struct JsonPathNodeRef {
    const Json *value = nullptr;
    const JsonPathStep *step = nullptr; // none for the root, and when locations are not tracked
};

// Runs compiled queries over one document. Nodes point into the document, which must outlive
// them; their steps live as long as the evaluator.
class JsonPathEvaluator {
public:
    JsonPathEvaluator(const Json &root, bool trackLocations)
        : m_root(root)
        , m_track(trackLocations) {}

    // Appends the selected nodes in document order.
    void select(const JsonPathQueryAst &query, std::vector<JsonPathNodeRef> &nodes);

    // For a singular query: its node, or none.
    const Json *selectSingular(const JsonPathQueryAst &query) const { return walkSingular(query, m_root); }

private:
    struct FilterValue;

    void selectFrom(const JsonPathQueryAst &query, JsonPathNodeRef start, std::vector<JsonPathNodeRef> &out,
                    bool track);
    void applySegment(const JsonPathSegment &segment, JsonPathNodeRef node, std::vector<JsonPathNodeRef> &out,
                      bool track);
    void applyDescendant(const JsonPathSegment &segment, JsonPathNodeRef node,
                         std::vector<JsonPathNodeRef> &out, bool track);
    void applySelector(const JsonPathSelector &selector, JsonPathNodeRef node,
                       std::vector<JsonPathNodeRef> &out, bool track);
    void applySlice(const JsonPathSlice &slice, JsonPathNodeRef node, std::vector<JsonPathNodeRef> &out,
                    bool track);
    JsonPathNodeRef member(JsonPathNodeRef parent, Json::const_iterator it, bool track);
    JsonPathNodeRef element(JsonPathNodeRef parent, std::size_t index, bool track);

    const Json *walkSingular(const JsonPathQueryAst &query, const Json &current) const;
    std::vector<JsonPathNodeRef> nodesOf(const JsonPathQueryAst &query, const Json &current);
    bool test(const JsonPathExpr &expr, const Json &current);
    FilterValue valueOf(const JsonPathExpr &expr, const Json &current);
    bool regexTest(const JsonPathExpr &call, const Json &current);

    const Json &m_root;
    bool m_track;
    std::forward_list<JsonPathStep> m_steps;
};
