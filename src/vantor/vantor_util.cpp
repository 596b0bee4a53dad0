/*
 * Maps window widths to width classes and picks the flag for the current class, shortens overlong
 * text with an ellipsis, formats an optional date in a fixed month/day/year pattern, and drops
 * nulls from JSON lists and objects. responsiveVisibility builds on widthClassForWidth; the other
 * functions stand alone.
 */
#include "vantor/vantor_util.h"

using namespace Qt::StringLiterals;

WidthClass widthClassForWidth(double width) {
    // The bounds are exclusive upper limits checked in rising order: 478.9 is Phone, 479 is
    // Tablet, 767 is TabletLandscape, and 991 or more is Desktop. A negative width is Phone, and
    // NaN fails every comparison and ends as Desktop.
    if (width < 479)
        return WidthClass::Phone;
    if (width < 767)
        return WidthClass::Tablet;
    if (width < 991)
        return WidthClass::TabletLandscape;
    return WidthClass::Desktop;
}

bool responsiveVisibility(double windowWidth, bool phone, bool tablet, bool tabletLandscape, bool desktop) {
    switch (widthClassForWidth(windowWidth)) {
    case WidthClass::Phone:
        return phone;
    case WidthClass::Tablet:
        return tablet;
    case WidthClass::TabletLandscape:
        return tabletLandscape;
    case WidthClass::Desktop:
        // Desktop leaves the switch so that the single return below covers it.
        break;
    }
    return desktop;
}

QString maybeHandleOverflow(const QString &text, qsizetype maxChars) {
    if (text.size() <= maxChars)
        return text;
    // The ellipsis adds one character, so "Mathematik" with maxChars 4 gives "Math…", which is
    // five long. A negative maxChars never passes the size check, and the clamp to 0 then yields
    // just "…".
    return text.left(qMax<qsizetype>(maxChars, 0)) + u'\u2026';
}

QString dateTimeFormat(const std::optional<QDateTime> &dateTime) {
    if (!dateTime)
        return {};
    // An explicit pattern: a German system locale must not change the text.
    return dateTime->date().toString(u"M/d/yyyy"_s);
}

QDateTime getCurrentTimestamp() {
    return QDateTime::currentDateTime();
}

// Only the top level is filtered, so nulls inside nested arrays or objects stay. Scalars and null
// itself come back unchanged, and ordered_json keeps the remaining keys in their input order.
nlohmann::ordered_json withoutNulls(const nlohmann::ordered_json &listOrMap) {
    if (listOrMap.is_array()) {
        auto result = nlohmann::ordered_json::array();
        for (const auto &item : listOrMap)
            if (!item.is_null())
                result.push_back(item);
        return result;
    }
    if (listOrMap.is_object()) {
        auto result = nlohmann::ordered_json::object();
        for (const auto &[key, item] : listOrMap.items())
            if (!item.is_null())
                result[key] = item;
        return result;
    }
    return listOrMap;
}
