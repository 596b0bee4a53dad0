/*
 * Builds the signed-in window. Members start in declaration order: fixture, then engine, then the
 * window over them, so the services exist before the window opens.
 */
#include "signed_in_window.h"

#include "navigation_window.h"
#include "vantor/nav/vt_router.h"

SignedInWindow::SignedInWindow(QSize size, std::unique_ptr<HomeViewFixture> fixture, bool withNotices)
    : m_fixture(fixture ? std::move(fixture) : std::make_unique<HomeViewFixture>())
    , m_engine(std::make_unique<QQmlApplicationEngine>())
    , m_window(openNavigationWindow(*m_engine, size, withNotices)) {}

void SignedInWindow::open(const QString &route, const QString &argument) {
    QMap<QString, QString> query;
    if (!argument.isEmpty())
        query.insert(argument.section(u'=', 0, 0), argument.section(u'=', 1));
    m_fixture->services().router()->goNamed(route, query);
}
