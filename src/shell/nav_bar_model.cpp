#include "shell/nav_bar_model.h"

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

void NavBarModel::start(const QString &tab, PageArguments *page) {
    m_currentTab = tab;
    if (page)
        show(PageSpec{page->pageName(), page->json()});
}

void NavBarModel::selectTab(int index) {
    if (index < 0 || index >= shellTabNames().size())
        return;
    m_currentTab = shellTabNames().at(index);
    show(tabOwnPage(m_currentTab));
}

// A body of the same page class stays open and only takes the new values; another class gets a
// fresh page (and its model), so its opening work runs again.
void NavBarModel::show(const PageSpec &page) {
    if (m_body && m_body->pageName() == page.pageName) {
        m_body->setJson(page.arguments);
    } else if (m_router) {
        if (m_body)
            m_body->deleteLater();
        m_body = m_router->makePage(page, this);
    }
    emit bodyChanged();
}
