#pragma once

#include <QColor>
#include <QString>

#include <optional>

// "#rrggbb" for an opaque colour, "#rrggbbaa" otherwise.
QString cssColorText(const QColor &color);

// The colour a CSS colour text names: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", "rgb(r, g, b)",
// "rgba(r, g, b, a)" with a from 0 to 1, or a colour name; none with the reason in error.
std::optional<QColor> colorFromCssText(const QString &text, QString *error = nullptr);
