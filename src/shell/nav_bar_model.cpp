#include "shell/nav_bar_model.h"

#include "vantor/nav/route_resolution.h"
#include "vantor/nav/vt_router.h"

NavBarModel::NavBarModel(QObject *parent)
    : QObject(parent) {}

void NavBarModel::setRouter(VTRouter *router) {
    if (m_router == router)
        return;
    m_router = router;
    emit bodyChanged();
}

QStringList NavBarModel::tabNames() const {
    return shellTabNames();
}

QUrl NavBarModel::bodyUrl() const {
    return m_router ? m_router->pageUrl(m_bodyPageName) : QUrl();
}

void NavBarModel::start(const QString &tab, const QString &pageName, PageArguments *arguments) {
    m_currentTab = tab;
    show(pageName, arguments ? arguments->json() : Json::object());
}

void NavBarModel::selectTab(int index) {
    if (index < 0 || index >= shellTabNames().size())
        return;
    m_currentTab = shellTabNames().at(index);
    const PageSpec page = tabOwnPage(m_currentTab);
    show(page.pageName, page.arguments);
}

// A body of the same page class stays open and only takes the new values; another class gets a
// fresh page (and its model), so its opening work runs again.
void NavBarModel::show(const QString &pageName, const Json &arguments) {
    if (m_bodyArguments && pageName == m_bodyPageName) {
        m_bodyArguments->setJson(arguments);
    } else {
        if (m_bodyArguments)
            m_bodyArguments->deleteLater();
        m_bodyArguments = new PageArguments(arguments, this);
        m_bodyPageName = pageName;
    }
    emit bodyChanged();
}
