#pragma once

#include <QString>
#include <QVariant>

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

// Server data stays untyped from the response to the screen. ordered_json keeps the key order of
// the text it came from and tells 4 from 4.0, which Qt's JSON classes both lose.
using Json = nlohmann::ordered_json;

// Copying, comparing and writing a value recurse once per level, so outside text that nests
// deeper than this is refused before it is parsed.
inline constexpr int maxJsonDepth = 512;

// The decoded value, or none when the text is not JSON or nests deeper than maxJsonDepth; then
// *error, when given, says why without quoting the text. Never throws.
std::optional<Json> parseJson(std::string_view text, QString *error = nullptr);
std::optional<Json> parseJson(const QByteArray &text, QString *error = nullptr);

// Compact JSON text: keys in their order, 4.0 written as 4.0.
std::string writeJson(const Json &value);
QString writeJsonText(const Json &value);

// Text as is, whole numbers in decimal, decimal numbers shortest with at least one digit after
// the point, flags as "true"/"false", null as "null", objects and lists as compact JSON.
QString jsonTextForm(const Json &value);

// The shortest text that reads back as the same number, always with a decimal point or exponent.
QString decimalText(double value);

// For views that only read: objects become maps, lists lists, null an invalid QVariant.
QVariant jsonToVariant(const Json &value);
