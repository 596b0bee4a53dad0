#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 steps shared by the query parser, the regular-expression translation and length().

// Reads one code point at pos and moves pos past it. False for bytes that are not UTF-8
// (overlong forms, surrogates, beyond U+10FFFF, cut-off sequences); pos is then unchanged.
bool decodeUtf8(std::string_view text, std::size_t &pos, char32_t &codePoint);

void appendUtf8(std::string &text, char32_t codePoint);

// Code points of valid UTF-8 text.
std::size_t utf8CodePointCount(std::string_view text);
