#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

// Which view file shows each page class; classes without one show the placeholder.
struct PageRegistry {
    QHash<QString, QUrl> pages;
    QUrl placeholder;

    QUrl url(const QString &pageName) const { return pages.value(pageName, placeholder); }
};
