#pragma once

#include <QRegularExpression>
#include <QString>

#include <optional>
#include <string_view>

// Interoperable regular expressions (RFC 9485) run on the platform's engine. The pattern is
// checked against the I-Regexp grammar first: the platform engine would read some invalid
// I-Regexps ("a**", "\\d") as something else instead of refusing them. One departure from the
// grammar: "^" and "$" outside a class are anchors, not literal characters.

enum class IRegexpMode {
    WholeText, // match(): the pattern must cover the whole text
    Anywhere,  // search(): the pattern may match any part of the text
};

// The same expression in the platform engine's syntax; none when the text is not an I-Regexp.
std::optional<QString> translateIRegexp(std::string_view pattern);

// The compiled expression; none when the text is not an I-Regexp or the engine refuses it.
std::optional<QRegularExpression> compileIRegexp(std::string_view pattern, IRegexpMode mode);

bool iRegexpMatches(const QRegularExpression &expression, std::string_view text);
