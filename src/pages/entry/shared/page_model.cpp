/*
 * Base page model that holds the app context. The context comes either from the services the view
 * sets or straight from a test; start logs the screen view and then hands over to the subclass.
 */
#include "pages/entry/shared/page_model.h"

#include "shell/app_services.h"

using namespace Qt::StringLiterals;

PageModel::PageModel(QString elementType, QString screenName, QObject *parent)
    : VantorModel(std::move(elementType), parent)
    , m_screenName(std::move(screenName)) {}

void PageModel::setServices(AppServices *services) {
    if (m_services == services)
        return;
    m_services = services;
    // Setting null keeps the last context, so the page can still log and navigate.
    if (services)
        m_context = services->context();
    emit servicesChanged();
}

void PageModel::setContext(AppContext context) {
    m_context = std::move(context);
}

void PageModel::start() {
    _init(this);
    if (!m_screenName.isEmpty())
        log(u"screen_view"_s, Json{{"screen_name", m_screenName.toStdString()}});
    pageStarted();
}

void PageModel::log(const QString &eventName, Json parameters) const {
    m_context.analytics->logFirebaseEvent(eventName, std::move(parameters));
}

void PageModel::openBackendPage(const QString &pathAndQuery) const {
    if (m_context.urlLauncher)
        m_context.urlLauncher->launchExternal(m_context.backend.baseUrl + pathAndQuery);
}
