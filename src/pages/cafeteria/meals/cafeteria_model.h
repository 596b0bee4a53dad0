#pragma once

#include "app_context.h"
#include "shell/app_services.h"
#include "vantor/json/json_value.h"
#include "vantor/nav/page_arguments.h"
#include "vantor/vantor_model.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The base of the cafeteria models: the services they work with and the shown page's route values.
// Views hand over the AppServices singleton and their PageArguments; tests call setContext.
class CafeteriaModel : public VantorModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the cafeteria models")
    Q_PROPERTY(AppServices *services READ services WRITE setServices NOTIFY servicesChanged)
    Q_PROPERTY(
        PageArguments *pageArguments READ pageArguments WRITE setPageArguments NOTIFY pageArgumentsChanged)

public:
    using VantorModel::VantorModel;

    AppServices *services() const { return m_services; }
    void setServices(AppServices *services);
    void setContext(AppContext context) { m_context = std::move(context); }
    PageArguments *pageArguments() const { return m_pageArguments; }
    void setPageArguments(PageArguments *arguments);
    void dispose() override {}

signals:
    void servicesChanged();
    void pageArgumentsChanged();

protected:
    void initState(QObject *) override {}
    const AppContext &context() const { return m_context; }
    // The route value at path; null without one.
    Json routeValue(std::string_view path) const;
    // The same page is shown with new route values.
    virtual void routeValuesChanged() {}

private:
    QPointer<AppServices> m_services;
    QPointer<PageArguments> m_pageArguments;
    AppContext m_context;
};
