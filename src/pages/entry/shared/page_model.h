#pragma once

#include "app_context.h"
#include "shell/app_services.h"
#include "vantor/vantor_model.h"

#include <QtQml/qqmlregistration.h>

// A page model that works with the application's services: its view hands them over, a test
// passes its own context.
class PageModel : public VantorModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base of page models")
    Q_PROPERTY(AppServices *services READ services WRITE setServices NOTIFY servicesChanged)

public:
    // screenName: the name logged with "screen_view" when the page starts; components have none.
    PageModel(QString elementType, QString screenName, QObject *parent = nullptr);

    AppServices *services() const { return m_services; }
    void setServices(AppServices *services);
    void setContext(AppContext context);
    const AppContext &context() const { return m_context; }

    // The page is shown: logs "screen_view" and runs the page's own start.
    Q_INVOKABLE void start();

signals:
    void servicesChanged();
    // The page shows new values (a rebuild).
    void changed();

protected:
    virtual void pageStarted() {}
    void initState(QObject *) override {}
    void dispose() override {}
    void log(const QString &eventName, Json parameters = Json::object()) const;
    // Opens a page of the backend host (path and query) in the system browser.
    void openBackendPage(const QString &pathAndQuery) const;

private:
    QString m_screenName;
    AppServices *m_services = nullptr;
    AppContext m_context;
};
