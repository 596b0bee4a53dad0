#include "vantor/nav/page_arguments.h"

void PageArguments::setJson(Json arguments) {
    if (arguments == m_arguments)
        return;
    m_arguments = std::move(arguments);
    emit changed();
}

QVariant PageArguments::value(const QString &name) const {
    const auto it = m_arguments.find(name.toStdString());
    return it == m_arguments.end() ? QVariant() : jsonToVariant(*it);
}
