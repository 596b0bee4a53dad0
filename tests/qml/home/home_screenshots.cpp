// Draws the home page over the local backend's sample week and saves one picture per window
// size (home_<width>x<height>.png), one with the lesson dialog open over a tapped card, the
// narrow Tuesday with its two-lesson slot, the date sheet and the first step of the first-start tour
// in both layouts.
#include "quick_item_search.h"
#include "screenshot_window.h"

#include <QDir>
#include <QGuiApplication>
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
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    ScreenshotSession session(folder);
    QQuickWindow *window = session.window();
    if (!window)
        return 1;
    HomeViewFixture &fixture = session.fixture();

    for (const QSize size : {QSize(400, 800), QSize(479, 800), QSize(1280, 800)}) {
        window->resize(size);
        settle(window, 1500);
        const QString name = u"home_%1x%2"_s.arg(size.width()).arg(size.height());
        window->grabWindow().save(folder + u'/' + name + u".png"_s);

        // The detail dialog over a card of the selected day or the table.
        QQuickItem *root = window->contentItem();
        const QString cardName = size.width() < 479 ? u"fullLessonCard"_s : u"tableCell"_s;
        if (QQuickItem *card = findByName(root, cardName)) {
            QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(card));
            settle(window, 600);
            window->grabWindow().save(folder + u'/' + name + u"_dialog.png"_s);
            QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(5, 5));
            settle(window, 300);
        }
    }

    // Narrow again: Tuesday with its two-lesson slot, then the date sheet over it.
    window->resize(QSize(400, 800));
    settle(window, 500);
    if (QQuickItem *days = findByName(window->contentItem(), u"dayPages"_s)) {
        days->setProperty("currentIndex", 1);
        settle(window, 600);
        window->grabWindow().save(folder + u"/home_400x800_tuesday.png"_s);
    }
    if (QQuickItem *date = findByName(window->contentItem(), u"dateButton"_s)) {
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(date));
        settle(window, 800);
        window->grabWindow().save(folder + u"/home_400x800_date_sheet.png"_s);
    }

    // A first start on a Tuesday: the tour's first mark over Tuesday's lessons.
    fixture.state().setIsNotFirstStart(false);
    fixture.state().setTimetableInitialTabIndex(1);
    fixture.services().router()->goNamed(u"HomePage"_s, {{u"isLoaded"_s, u"true"_s}});
    settle(window, 1500);
    window->grabWindow().save(folder + u"/home_400x800_tour.png"_s);

    // Wide: the day view is not on screen, so the tour starts at the week switch.
    window->resize(QSize(1280, 800));
    fixture.services().router()->goNamed(u"HomePage"_s, {{u"isLoaded"_s, u"true"_s}});
    settle(window, 1500);
    window->grabWindow().save(folder + u"/home_1280x800_tour.png"_s);
    return 0;
}
