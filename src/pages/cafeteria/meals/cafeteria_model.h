#pragma once

#include "app_context.h"
#include "shell/app_services.h"
#include "vantor/vantor_model.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The base of the cafeteria models: the services they work with. Views hand over the AppServices
// singleton; tests call setContext.
class CafeteriaModel : public VantorModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the cafeteria models")
    Q_PROPERTY(AppServices *services READ services WRITE setServices NOTIFY servicesChanged)

public:
    using VantorModel::VantorModel;

    AppServices *services() const { return m_services; }
    void setServices(AppServices *services);
    void setContext(AppContext context) { m_context = std::move(context); }
    void dispose() override {}

signals:
    void servicesChanged();

protected:
    void initState(QObject *) override {}
    const AppContext &context() const { return m_context; }

private:
    QPointer<AppServices> m_services;
    AppContext m_context;
};
