/*
 * Prepares the screenshot programs: the application's look and a signed-in navigation window with
 * notices, whose grabs are saved under names carrying the size. It also offers a wait for a fresh
 * frame and a name search that, unlike findVisibleNamed, ignores visibility.
 */
#include "screenshot_window.h"

#include "navigation_window.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

ScreenshotSession::ScreenshotSession(QString folder)
    : m_folder(std::move(folder)) {
    setUpLook();
    // The null fixture makes SignedInWindow build its own.
    m_view = std::make_unique<SignedInWindow>(QSize(), nullptr, true);
}

void ScreenshotSession::save(const QString &name) const {
    window()->grabWindow().save(
        u"%1/%2_%3x%4.png"_s.arg(m_folder, name).arg(window()->width()).arg(window()->height()));
}

void settle(QQuickWindow *window, int ms) {
    QTest::qWait(ms);
    // After the wait a new frame is requested, and the short second wait lets it be drawn before a
    // grab.
    window->requestUpdate();
    QTest::qWait(100);
}

QQuickItem *findByName(QQuickItem *item, const QString &name) {
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findByName(child, name))
            return found;
    return nullptr;
}
