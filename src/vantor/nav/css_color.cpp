/*
 * Converts between QColor and CSS colour text. Reading trims and lowercases the text, then picks a
 * reader by how it starts: hex after '#', the rgb/rgba function, or else a name QColor knows.
 * Writing always gives lowercase hex, with alpha appended only when the colour is not opaque.
 */
#include "vantor/nav/css_color.h"

#include "vantor/number_text.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace {

// CSS puts alpha last ("#rrggbbaa"); QColor's own reader puts it first, so hex is read here.
std::optional<QColor> fromHex(QStringView digits) {
    // Three or four digits are one-digit channels and six or eight are two-digit ones; any other
    // length is not hex.
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    const int width = shortForm ? 1 : 2;
    int channels[4] = {0, 0, 0, 255};
    for (int i = 0; i < digits.size() / width; ++i) {
        bool ok = false;
        const int value = digits.mid(i * width, width).toInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        // One hex digit d means dd, so 'f' becomes 15×17 = 255; with three or six digits, alpha
        // stays 255.
        channels[i] = shortForm ? value * 17 : value;
    }
    return QColor(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<QColor> fromFunction(const QString &text) {
    const bool withAlpha = text.startsWith(u"rgba("_s);
    if ((!withAlpha && !text.startsWith(u"rgb("_s)) || !text.endsWith(u')'))
        return std::nullopt;
    const qsizetype open = text.indexOf(u'(');
    // Takes what lies between the '(' and the final ')': for 'rgb(1,2,3)', open is 3 and the
    // length 10 − 3 − 2 = 5 gives '1,2,3'.
    const QList<QStringView> parts = QStringView(text).mid(open + 1, text.size() - open - 2).split(u',');
    if (parts.size() != (withAlpha ? 4 : 3))
        return std::nullopt;
    int channels[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const std::optional<qint64> value = readWholeNumber(parts[i]);
        if (!value || *value < 0 || *value > 255)
            return std::nullopt;
        channels[i] = int(*value);
    }
    QColor color(channels[0], channels[1], channels[2]);
    if (withAlpha) {
        const std::optional<double> alpha = readDecimal(parts[3]);
        // The negated range test also turns NaN away.
        if (!alpha || !(*alpha >= 0.0 && *alpha <= 1.0))
            return std::nullopt;
        color.setAlphaF(float(*alpha));
    }
    return color;
}

} // namespace

QString cssColorText(const QColor &color) {
    const QColor rgb = color.toRgb();
    QString text = rgb.name(QColor::HexRgb);
    // Alpha 128 adds '80' and alpha 5 adds '05', giving '#rrggbbaa'.
    if (rgb.alpha() != 255)
        text += QString::number(rgb.alpha(), 16).rightJustified(2, u'0');
    return text;
}

std::optional<QColor> colorFromCssText(const QString &text, QString *error) {
    const QString trimmed = text.trimmed().toLower();
    std::optional<QColor> color;
    if (trimmed.startsWith(u'#'))
        color = fromHex(QStringView(trimmed).mid(1));
    else if (trimmed.startsWith(u"rgb"_s))
        color = fromFunction(trimmed);
    else if (QColor::isValidColorName(trimmed))
        color = QColor::fromString(trimmed);
    if (!color && error)
        *error = u"not a CSS colour: "_s + text;
    return color;
}
