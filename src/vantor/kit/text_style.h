#pragma once

#include <QColor>
#include <QFont>
#include <QtQml/qqmlregistration.h>

#include <optional>

// A text's font and colour. A style without colour leaves the colour to the control that
// shows it.
struct VantorTextStyle {
    Q_GADGET
    QML_VALUE_TYPE(vantorTextStyle)
    Q_PROPERTY(QFont font MEMBER font)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(bool hasColor READ hasColor)
    Q_PROPERTY(bool hidesText MEMBER hidesText)

public:
    QFont font;
    QColor color; // invalid: no colour
    // A font size of 0, which a font cannot hold: the control shows no text.
    bool hidesText = false;

    bool hasColor() const { return color.isValid(); }
    bool operator==(const VantorTextStyle &other) const = default;
};

// A "Roboto" style of the given size, weight 400, no letter spacing.
VantorTextStyle robotoStyle(int pixelSize, QColor color);

// What a page changes of a theme style; absent fields keep the style's value.
struct TextStyleOverride {
    std::optional<QFont> font{};
    std::optional<QString> fontFamily{};
    std::optional<QColor> color{};
    std::optional<int> fontSize{};
    std::optional<int> fontWeight{}; // 100 … 900
    std::optional<bool> italic{};
    std::optional<bool> underline{};
    bool useDownloadableFont = false;
};

struct TextStyleHelper {
    // The page's own style derived from a theme style; letter spacing is always 0.
    static VantorTextStyle override(const VantorTextStyle &style, const TextStyleOverride &change);
};
