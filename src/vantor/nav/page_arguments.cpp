/*
 * Holds one page's name, view URL and JSON arguments; views read single arguments as variants and
 * learn of new ones through changed().
 */
#include "vantor/nav/page_arguments.h"

PageArguments::PageArguments(QString pageName, QUrl url, Json arguments, QObject *parent)
    : QObject(parent)
    , m_pageName(std::move(pageName))
    , m_url(std::move(url))
    , m_arguments(std::move(arguments)) {}

void PageArguments::setJson(Json arguments) {
    // Equal JSON leaves the views untouched.
    if (arguments == m_arguments)
        return;
    m_arguments = std::move(arguments);
    emit changed();
}

QVariant PageArguments::value(const QString &name) const {
    const auto it = m_arguments.find(name.toStdString());
    return it == m_arguments.end() ? QVariant() : jsonToVariant(*it);
}
