/*
 * Sets the look and opens a navigation window over the engine; isShown needs both a window and its
 * exposure.
 */
#include "shown_pages.h"

#include "navigation_window.h"

#include <QQuickWindow>
#include <QTest>

ShownPages::ShownPages(QSize size) {
    setUpLook();
    window = openNavigationWindow(engine, size);
}

bool ShownPages::isShown() const {
    return window && QTest::qWaitForWindowExposed(window);
}
