#include "signed_in_window.h"

#include "navigation_window.h"

SignedInWindow::SignedInWindow(QSize size, std::unique_ptr<HomeViewFixture> fixture, bool withNotices)
    : m_fixture(fixture ? std::move(fixture) : std::make_unique<HomeViewFixture>())
    , m_engine(std::make_unique<QQmlApplicationEngine>())
    , m_window(openNavigationWindow(*m_engine, size, withNotices)) {}
