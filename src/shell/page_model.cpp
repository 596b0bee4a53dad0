#include "shell/page_model.h"

#include "vantor/json/json_field.h"
#include "vantor/kit/url_launcher.h"

#include <QQmlComponent>

using namespace Qt::StringLiterals;

PageModel::PageModel(QString elementType, QString screenName, QObject *parent)
    : VantorModel(std::move(elementType), parent)
    , m_screenName(std::move(screenName)) {}

void PageModel::setServices(AppServices *services) {
    if (m_services == services)
        return;
    m_services = services;
    if (services)
        setContext(services->context());
    emit servicesChanged();
}

void PageModel::setContext(AppContext context) {
    m_context = std::move(context);
    contextSet();
}

void PageModel::setPageArguments(PageArguments *arguments) {
    if (m_pageArguments == arguments)
        return;
    if (m_pageArguments)
        disconnect(m_pageArguments, nullptr, this, nullptr);
    m_pageArguments = arguments;
    if (arguments)
        connect(arguments, &PageArguments::changed, this, &PageModel::routeValuesChanged);
    emit pageArgumentsChanged();
}

Json PageModel::routeValue(std::string_view path) const {
    return m_pageArguments ? getJsonField(m_pageArguments->json(), path) : Json();
}

void PageModel::start() {
    _init(this);
    logScreenView();
    pageStarted();
}

void PageModel::classBegin() {
    // Before any binding of the view is evaluated, so its items are laid out with the services'
    // values from the start.
    setServices(AppServices::instance());
}

void PageModel::componentComplete() {
    // Ends with the view's context (Component.onDestruction), not with the view object: a Loader
    // lets its view go at once and deletes it a turn later. The attached type is private, hence
    // the connection by name.
    connect(qmlAttachedPropertiesObject<QQmlComponent>(this), SIGNAL(destruction()), this,
            SLOT(maybeDispose()));
    if (m_autoStart)
        start();
}

void PageModel::log(const QString &eventName, Json parameters) const {
    m_context.analytics->logFirebaseEvent(eventName, std::move(parameters));
}

void PageModel::logScreenView() {
    if (m_screenName.isEmpty() || m_screenViewLogged)
        return;
    m_screenViewLogged = true;
    log(u"screen_view"_s, Json{{"screen_name", m_screenName.toStdString()}});
}

void PageModel::openBackendPage(const QString &pathAndQuery) const {
    if (m_context.urlLauncher)
        m_context.urlLauncher->launchExternal(m_context.backend.baseUrl + pathAndQuery);
}
