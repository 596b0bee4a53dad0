#pragma once

#include "vantor/json/jsonpath/jsonpath_ast.h"
#include "vantor/json/jsonpath/jsonpath_parser.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct JsonPathLocatedNode {
    const Json *value = nullptr;
    std::string path; // normalized, such as $['data'][0]
};

struct JsonPathCompileResult;

// A compiled query. Selecting never throws and never copies the document: nodes are pointers
// into it and stay valid while it is unchanged.
class JsonPath {
public:
    static JsonPathCompileResult compile(std::string_view text,
                                         JsonPathSyntax syntax = JsonPathSyntax::Strict);

    // Appends the selected nodes in document order.
    void select(const Json &root, std::vector<const Json *> &nodes) const;
    std::vector<const Json *> select(const Json &root) const;
    std::vector<JsonPathLocatedNode> selectLocated(const Json &root) const;

private:
    explicit JsonPath(JsonPathQueryAst query)
        : m_query(std::move(query))
        , m_singular(m_query.isSingular()) {}

    JsonPathQueryAst m_query;
    bool m_singular;
};

struct JsonPathCompileResult {
    std::shared_ptr<const JsonPath> path; // none when the text is not a query
    JsonPathError error;
};
