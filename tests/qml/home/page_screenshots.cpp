// Draws the pages named by their routes, signed in as the demo student over the local backend,
// and saves one picture per page and window size (<route>_<width>x<height>.png):
// page_screenshots <folder> <route>... ; an argument such as 1000x400 adds that window size for
// the routes after it; "<route>><control>" taps the control of that object name first (to open a
// dialog or sheet).
#include "home_fixture.h"
#include "screenshot_window.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    setUpLook();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    HomeViewFixture fixture;

    QQmlApplicationEngine engine;
    QQuickWindow *window = openNavigationWindow(engine);
    if (!window)
        return 1;

    QList<QSize> sizes{QSize(400, 800), QSize(1280, 800)};
    for (int index = 2; index < argc; ++index) {
        const QString route = QString::fromLocal8Bit(argv[index]);
        const QStringList extent = route.split(u'x');
        if (extent.size() == 2 && extent[0].toInt() > 0 && extent[1].toInt() > 0) {
            sizes.append(QSize(extent[0].toInt(), extent[1].toInt()));
            continue;
        }
        const QString control = route.section(u'>', 1);
        for (const QSize size : sizes) {
            fixture.services().router()->goNamed(route.section(u'>', 0, 0));
            window->resize(size);
            settle(window, 800);
            if (!control.isEmpty()) {
                const QQuickItem *item = findByName(window->contentItem(), control);
                if (!item)
                    return 1;
                QTest::mouseClick(window, Qt::LeftButton, {},
                                  item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
                settle(window, 800);
            }
            window->grabWindow().save(u"%1/%2_%3x%4.png"_s.arg(folder, QString(route).replace(u'>', u'+'))
                                          .arg(size.width())
                                          .arg(size.height()));
        }
    }
    return 0;
}
