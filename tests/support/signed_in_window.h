#pragma once

#include "home_fixture.h"

#include <QQmlApplicationEngine>
#include <QSize>
#include <QString>

#include <memory>

class QQuickWindow;

// The services signed in as the demo student and a navigation window over them, shown at size
// (with the notices over it when asked). The window goes before the services it shows.
class SignedInWindow {
public:
    explicit SignedInWindow(QSize size = {}, std::unique_ptr<HomeViewFixture> fixture = {},
                            bool withNotices = false);

    // Null when the window could not be built.
    QQuickWindow *window() const { return m_window; }
    HomeViewFixture &fixture() { return *m_fixture; }
    // Goes to the route, with its one argument when given as "name=value" (the value may hold "=").
    void open(const QString &route, const QString &argument = {});
    QQmlApplicationEngine &engine() { return *m_engine; }

private:
    std::unique_ptr<HomeViewFixture> m_fixture;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};
