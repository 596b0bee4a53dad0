#pragma once

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// Width classes of the window, by its width in logical pixels.
enum class WidthClass { Phone, Tablet, TabletLandscape, Desktop };
WidthClass widthClassForWidth(double width);

// The flag of the window's width class.
bool responsiveVisibility(double windowWidth, bool phone = true, bool tablet = true,
                          bool tabletLandscape = true, bool desktop = true);

// The text unchanged when it has at most maxChars UTF-16 code units, else its first maxChars
// followed by "…".
QString maybeHandleOverflow(const QString &text, qsizetype maxChars);

// "10/2/2024" for 2 October 2024 whatever the system locale; the empty text for none.
QString dateTimeFormat(const std::optional<QDateTime> &dateTime);

QDateTime getCurrentTimestamp();

// The items that are not none, in order.
template <typename T> QList<T> withoutNulls(const QList<std::optional<T>> &list) {
    QList<T> result;
    for (const auto &item : list)
        if (item)
            result.append(*item);
    return result;
}

// The list's items (or the object's entries) that are not null, in order.
nlohmann::ordered_json withoutNulls(const nlohmann::ordered_json &listOrMap);
