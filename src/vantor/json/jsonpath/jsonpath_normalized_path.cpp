/*
 * Renders a node's location as text by following its step chain up to the root, then writing the
 * steps from the root down. Names go in single-quoted brackets with escapes, and indices in bare
 * brackets. A null step gives "$", and a step named "a" followed by index 0 gives "$['a'][0]".
 */
#include "vantor/json/jsonpath/jsonpath_normalized_path.h"

#include <vector>

namespace {

void appendName(std::string &out, const std::string &name) {
    static constexpr char hex[] = "0123456789abcdef";
    out += "['";
    for (const char c : name) {
        switch (c) {
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\'':
            out += "\\'";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += "']";
}

} // namespace

std::string normalizedJsonPath(const JsonPathStep *step) {
    std::vector<const JsonPathStep *> steps;
    // Collected from leaf to root and written in reverse.
    for (; step; step = step->parent)
        steps.push_back(step);
    std::string out = "$";
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        if ((*it)->name)
            appendName(out, *(*it)->name);
        else
            out += '[' + std::to_string((*it)->index) + ']';
    }
    return out;
}
