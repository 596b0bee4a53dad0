/*
 * Opens the kit gallery QML file in a window for screenshots, with a KitTestDriver preset to one
 * choice and one chip so the fields show filled values.
 */
#include "kit_test_driver.h"
#include "vantor/theme/application_fonts.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>

Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_ComponentsPlugin)

// The kit gallery in the dark theme, for screenshots.
int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_s);
    loadApplicationFonts();
    KitTestDriver driver;
    driver.setChoice(u"Bern"_s);
    driver.setChips(QStringList{u"Schule"_s});
    QQmlApplicationEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    // The driver has to be a context property before load, so the gallery's bindings find it when
    // they are first evaluated.
    engine.rootContext()->setContextProperty(u"driver"_s, &driver);
    engine.load(QUrl::fromLocalFile(QStringLiteral(KIT_GALLERY_FILE)));
    // An empty root object list means the gallery file failed to load, so the process returns 1
    // instead of entering the event loop.
    return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
}
