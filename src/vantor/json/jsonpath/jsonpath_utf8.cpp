/*
 * Decodes, encodes and counts UTF-8 by hand from its bit patterns. The lead byte fixes the
 * sequence length and its payload bits, and each continuation byte adds six more bits. appendUtf8
 * writes the shortest form for the code point it is given, which is the only form decodeUtf8
 * accepts.
 */
#include "vantor/json/jsonpath/jsonpath_utf8.h"

bool decodeUtf8(std::string_view text, std::size_t &pos, char32_t &codePoint) {
    if (pos >= text.size())
        return false;
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        codePoint = lead;
        ++pos;
        return true;
    }
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest value this length may carry. Anything lower is an overlong form: C0 80 decodes
    // to 0, which is below 0x80, so it is rejected.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return false;
    }
    // A sequence cut off by the end of the text fails before any byte past the end is read.
    if (pos + length > text.size())
        return false;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if ((byte & 0xC0) != 0x80)
            return false;
        value = (value << 6) | (byte & 0x3F);
    }
    // Example: F4 90 80 80 builds 4, then 0x110, then 0x4400, then 0x110000, which is above the
    // limit. pos is only advanced below, so every failure leaves it where it was.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return false;
    codePoint = value;
    pos += length;
    return true;
}

void appendUtf8(std::string &text, char32_t codePoint) {
    // Example: U+00E9 gives C0|3 = C3, then 80|29 = A9.
    if (codePoint < 0x80) {
        text += char(codePoint);
    } else if (codePoint < 0x800) {
        text += char(0xC0 | (codePoint >> 6));
        text += char(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += char(0xE0 | (codePoint >> 12));
        text += char(0x80 | ((codePoint >> 6) & 0x3F));
        text += char(0x80 | (codePoint & 0x3F));
    } else {
        text += char(0xF0 | (codePoint >> 18));
        text += char(0x80 | ((codePoint >> 12) & 0x3F));
        text += char(0x80 | ((codePoint >> 6) & 0x3F));
        text += char(0x80 | (codePoint & 0x3F));
    }
}

// Counts every byte that is not a continuation byte (10xxxxxx), so the six bytes of "héllo" give
// 5.
std::size_t utf8CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}
