#include "pages/cafeteria/meals/cafeteria_model.h"

void CafeteriaModel::setServices(AppServices *services) {
    m_services = services;
    if (services)
        setContext(services->context());
    emit servicesChanged();
}
