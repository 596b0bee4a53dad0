#include "screenshot_window.h"

#include "vantor/theme/application_fonts.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

void setUpLook() {
    QQuickStyle::setStyle(u"Material"_s);
    loadApplicationFonts();
}

QQuickWindow *openNavigationWindow(QQmlApplicationEngine &engine) {
    engine.addImportPath(u"qrc:/"_s);
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Window
        import Tafelo.Shell
        Window {
            visible: true
            color: "#14181B"
            NavigationHost { anchors.fill: parent }
        })");
    return qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
}

void settle(QQuickWindow *window, int ms) {
    QTest::qWait(ms);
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
