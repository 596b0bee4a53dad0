#pragma once

#include "vantor/json/json_value.h"

#include <QObject>
#include <QUrl>
#include <QVariant>

// One shown page: its class, its view file and its constructor parameters. A page of the same
// class that only takes new values keeps this object; another class gets a new one, so views
// rebuild exactly when the page class changes. Models read the JSON values in C++ so 4 and 4.0
// stay apart.
class PageArguments : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString pageName READ pageName CONSTANT)
    Q_PROPERTY(QUrl url READ url CONSTANT)

public:
    PageArguments(QString pageName, QUrl url, Json arguments, QObject *parent = nullptr);

    QString pageName() const { return m_pageName; }
    QUrl url() const { return m_url; }
    const Json &json() const { return m_arguments; }
    void setJson(Json arguments);

    // For the views: a flag, number or text by name; null for none.
    Q_INVOKABLE QVariant value(const QString &name) const;

signals:
    void changed();

private:
    QString m_pageName;
    QUrl m_url;
    Json m_arguments;
};
