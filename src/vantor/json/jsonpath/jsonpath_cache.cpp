#include "vantor/json/jsonpath/jsonpath_cache.h"

#include <string>
#include <unordered_map>

namespace {

// Constant paths stay far below this; the bound only keeps a generated path from growing it.
constexpr std::size_t maxEntries = 512;

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

} // namespace

const JsonPathCompileResult &cachedJsonPath(std::string_view text) {
    thread_local std::unordered_map<std::string, JsonPathCompileResult, TextHash, std::equal_to<>> cache;
    if (const auto it = cache.find(text); it != cache.end())
        return it->second;
    if (cache.size() >= maxEntries)
        cache.clear();
    return cache.emplace(std::string(text), JsonPath::compile(text, JsonPathSyntax::Lenient)).first->second;
}
