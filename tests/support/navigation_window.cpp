/*
 * Sets the application's look and loads a small inline QML window holding the navigation host,
 * with the notice host over it when asked, for tests.
 */
#include "navigation_window.h"

#include "vantor/theme/application_fonts.h"

#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

void setUpLook() {
    QQuickStyle::setStyle(u"Material"_s);
    loadApplicationFonts();
}

QQuickWindow *openNavigationWindow(QQmlApplicationEngine &engine, QSize size, bool withNotices) {
    // Lets the Tafelo.Shell import resolve from the resource root.
    engine.addImportPath(u"qrc:/"_s);
    // Shown at its size from the start, so that nothing is laid out twice.
    if (size.isValid())
        engine.setInitialProperties({{u"width"_s, size.width()}, {u"height"_s, size.height()}});
    // The notice host is spliced into the QML source as text; empty when not asked.
    const QByteArray notices = withNotices ? R"(SnackBarHost { objectName: "notice" })" : "";
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Window
        import Tafelo.Shell
        Window {
            visible: true
            color: "#14181B"
            NavigationHost { anchors.fill: parent }
            )" + notices +
                    R"(
        })");
    // value(0) gives null when loading made no root object, and qobject_cast gives null when the
    // root is not a window.
    return qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
}
