#pragma once

#include <QColor>
#include <QStringList>
#include <QVariantList>

// Badges as "text=#aarrggbb", for comparing a card's badges in one line.
inline QStringList badgeTexts(const QVariantList &badges) {
    QStringList texts;
    for (const QVariant &badge : badges)
        texts << badge.toMap().value(QStringLiteral("text")).toString() + u'=' +
                     badge.toMap().value(QStringLiteral("color")).value<QColor>().name(QColor::HexArgb);
    return texts;
}
