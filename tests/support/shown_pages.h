#pragma once

#include "home_fixture.h"

#include <QQmlApplicationEngine>
#include <QSize>

class QQuickWindow;

// The application's pages over the signed-in demo student, in a navigation window of the given
// size.
struct ShownPages {
    explicit ShownPages(QSize size = {400, 800});

    // The window was built and is on screen.
    bool isShown() const;

    HomeViewFixture fixture;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
};
