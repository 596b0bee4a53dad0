#pragma once

#include "app_context.h"
#include "shell/app_services.h"
#include "vantor/json/json_value.h"
#include "vantor/nav/page_arguments.h"
#include "vantor/vantor_model.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <string_view>

// The base of every page, dialog and sheet model: the services it works with and the route values
// of the shown page. Declared in a view, it takes the AppServices singleton, starts once the view
// is complete and disposes when the view ends; a view hands over only its PageArguments. A test
// calls setContext, setPageArguments and start itself.
class PageModel : public VantorModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("The base of page models")
    Q_PROPERTY(AppServices *services READ services WRITE setServices NOTIFY servicesChanged)
    Q_PROPERTY(
        PageArguments *pageArguments READ pageArguments WRITE setPageArguments NOTIFY pageArgumentsChanged)
    // False where the view starts the page later itself (after its first frame).
    Q_PROPERTY(bool autoStart MEMBER m_autoStart)

public:
    // screenName: the name logged with "screen_view" when the page starts; components have none.
    PageModel(QString elementType, QString screenName, QObject *parent = nullptr);

    AppServices *services() const { return m_services; }
    void setServices(AppServices *services);
    void setContext(AppContext context);
    const AppContext &context() const { return m_context; }
    PageArguments *pageArguments() const { return m_pageArguments; }
    void setPageArguments(PageArguments *arguments);

    // The page is shown: logs its screen view and runs the page's own start.
    Q_INVOKABLE void start();

    void dispose() override {}

    void classBegin() override;
    void componentComplete() override;

signals:
    void servicesChanged();
    void pageArgumentsChanged();
    // The page shows new values (a rebuild).
    void changed();

protected:
    void initState(QObject *) override {}
    // The services were handed over.
    virtual void contextSet() {}
    // The same page is shown with new route values.
    virtual void routeValuesChanged() {}
    virtual void pageStarted() {}

    // The route value at path; null without one.
    Json routeValue(std::string_view path) const;
    void log(const QString &eventName, Json parameters = Json::object()) const;
    // Logs "screen_view" once for this page; nothing for a component without a screen name.
    void logScreenView();
    // Opens a page of the backend host (path and query) in the system browser.
    void openBackendPage(const QString &pathAndQuery) const;

private:
    QString m_screenName;
    bool m_screenViewLogged = false;
    bool m_autoStart = true;
    QPointer<AppServices> m_services;
    QPointer<PageArguments> m_pageArguments;
    AppContext m_context;
};
