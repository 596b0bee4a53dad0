/*
 * Keeps the services and the route's PageArguments for the cafeteria models. setServices takes
 * over the services' context, and setPageArguments moves the routeValuesChanged hookup to the new
 * arguments.
 */
#include "pages/cafeteria/meals/cafeteria_model.h"

#include "vantor/json/json_field.h"

void CafeteriaModel::setServices(AppServices *services) {
    m_services = services;
    // A null services pointer keeps the previous context.
    if (services)
        setContext(services->context());
    emit servicesChanged();
}

void CafeteriaModel::setPageArguments(PageArguments *arguments) {
    // Dropping the old connection stops a former page's arguments from triggering
    // routeValuesChanged.
    if (m_pageArguments)
        disconnect(m_pageArguments, nullptr, this, nullptr);
    m_pageArguments = arguments;
    if (arguments)
        connect(arguments, &PageArguments::changed, this, &CafeteriaModel::routeValuesChanged);
    emit pageArgumentsChanged();
}

Json CafeteriaModel::routeValue(std::string_view path) const {
    return m_pageArguments ? getJsonField(m_pageArguments->json(), path) : Json();
}
