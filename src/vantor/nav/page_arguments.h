#pragma once

#include "vantor/json/json_value.h"

#include <QObject>
#include <QVariant>

// The constructor parameters of one page, handed from the router to the page and its model.
// Models read the JSON values in C++ so 4 and 4.0 stay apart.
class PageArguments : public QObject {
    Q_OBJECT

public:
    explicit PageArguments(Json arguments, QObject *parent = nullptr)
        : QObject(parent)
        , m_arguments(std::move(arguments)) {}

    const Json &json() const { return m_arguments; }
    void setJson(Json arguments);

    // For the views: a flag, number or text by name; null for none.
    Q_INVOKABLE QVariant value(const QString &name) const;

signals:
    void changed();

private:
    Json m_arguments;
};
