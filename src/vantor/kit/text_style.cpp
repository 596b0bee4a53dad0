/*
 * Builds text styles on the Roboto family and derives a page's style from a theme style, applying
 * only the fields the override holds.
 */
#include "text_style.h"

using namespace Qt::StringLiterals;

namespace {

QFont robotoFont(int pixelSize, int weight, bool italic) {
    QFont font(u"Roboto"_s);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    return font;
}

} // namespace

VantorTextStyle robotoStyle(int pixelSize, QColor color) {
    return {robotoFont(pixelSize, QFont::Normal, false), color};
}

VantorTextStyle TextStyleHelper::override(const VantorTextStyle &style, const TextStyleOverride &change) {
    std::optional<QFont> font = change.font;
    // The downloadable font replaces any given font with Roboto at the theme style's size, the
    // override's or theme's weight, and the theme's italic.
    if (change.useDownloadableFont)
        font = robotoFont(style.font.pixelSize(), change.fontWeight.value_or(style.font.weight()),
                          style.font.italic());

    VantorTextStyle result = style;
    // An explicit fontSize of 0 marks the text hidden and keeps the style's size; any explicit
    // size sets hidesText, an absent one keeps the style's flag.
    const int fontSize = change.fontSize.value_or(0); // 0: the style's size
    if (change.fontSize)
        result.hidesText = fontSize == 0;
    if (font) {
        // The font's own style, with the page's values or the theme style's.
        result.font = *font;
        result.font.setPixelSize(fontSize != 0 ? fontSize : style.font.pixelSize());
        result.font.setWeight(QFont::Weight(change.fontWeight.value_or(style.font.weight())));
        result.font.setItalic(change.italic.value_or(style.font.italic()));
        // Unlike the other branch, an absent underline means none here rather than the theme's.
        result.font.setUnderline(change.underline.value_or(false));
    } else {
        if (change.fontFamily)
            result.font.setFamily(*change.fontFamily);
        if (fontSize != 0)
            result.font.setPixelSize(fontSize);
        if (change.fontWeight)
            result.font.setWeight(QFont::Weight(*change.fontWeight));
        if (change.italic)
            result.font.setItalic(*change.italic);
        if (change.underline)
            result.font.setUnderline(*change.underline);
    }
    if (change.color)
        result.color = *change.color;
    // Reset again because a given font or family change may carry its own spacing.
    result.font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    return result;
}
