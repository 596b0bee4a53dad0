#pragma once

#include "signed_in_window.h"

#include <QString>

#include <memory>

class QQuickItem;
class QQuickWindow;

// What the programs that draw pictures compared by hand start with: the application's look, the
// services signed in as the demo student, and a navigation window over them.
class ScreenshotSession {
public:
    // folder: where save() writes.
    explicit ScreenshotSession(QString folder);

    // Null when the window could not be built.
    QQuickWindow *window() const { return m_view->window(); }
    HomeViewFixture &fixture() { return m_view->fixture(); }
    // Saves the window as <folder>/<name>_<width>x<height>.png.
    void save(const QString &name) const;

private:
    QString m_folder;
    std::unique_ptr<SignedInWindow> m_view;
};

// Waits for the window to settle, then for one more frame.
void settle(QQuickWindow *window, int ms);
// The first item of that object name below item, depth first; null without one.
QQuickItem *findByName(QQuickItem *item, const QString &name);
