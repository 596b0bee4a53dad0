// Draws the pages named by their routes, signed in as the demo student over the local backend,
// and saves one picture per page and window size (<route>_<width>x<height>.png):
// page_screenshots <folder> <step>...
// A step is a route ("Exams2"), a route with query values taken as written
// ("ViewExam?grade={...}&isSemester=false"), a tap on the named item of the shown page ("@name":
// a dialog or sheet it opens is drawn as <route>_<name>_...), a long press ("@@name"), or one
// more window size for the steps that follow ("%900x450"), a dialog view opened over the shown
// page with its properties taken as written ("!FullYearCoursesEditWidget?mismatches=[...]", drawn as
// <route>_<view>_...), the named list of the shown page scrolled to its end (">courseList", drawn
// as <route>_<name>_end_...), or the list under the named item pulled down and held there
// ("vabsenceEntry", drawn as <route>_<name>_pulled_...).
#include "pages/pages.h"
#include "quick_item_search.h"
#include "screenshot_window.h"

#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVariantMap>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

namespace {

// Taps or long-presses the named item; false when the page shows none.
bool press(QQuickWindow *window, const QString &name, bool hold) {
    QQuickItem *item = findVisibleNamed(window->contentItem(), name);
    if (!item)
        return false;
    const QPoint centre = centreOf(item);
    if (!hold) {
        QTest::mouseClick(window, Qt::LeftButton, {}, centre);
        return true;
    }
    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    QTest::qWait(1200);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
    return true;
}

// Scrolls the named list as far down as it goes; false when the page shows none.
bool scrollToEnd(QQuickWindow *window, const QString &name) {
    QQuickItem *list = findVisibleNamed(window->contentItem(), name);
    if (!list)
        return false;
    const qreal end = list->property("originY").toReal() + list->property("contentHeight").toReal() +
                      list->property("bottomMargin").toReal() - list->height();
    list->setProperty("contentY", std::max(end, list->property("originY").toReal()));
    return true;
}

// Presses the named item and drags it down by 150, as a pull-to-refresh starts; the press is held
// until released. False when the page shows none.
bool pullDown(QQuickWindow *window, const QString &name, QPoint &held) {
    QQuickItem *item = findVisibleNamed(window->contentItem(), name);
    if (!item)
        return false;
    held = centreOf(item);
    QTest::mousePress(window, Qt::LeftButton, {}, held);
    for (int step = 0; step < 15; ++step) {
        held += QPoint(0, 10);
        QTest::mouseMove(window, held, 16);
    }
    return true;
}

// The values after the "?" of a step, taken as written.
QVariantMap stepValues(const QString &step) {
    QVariantMap values;
    for (const QString &pair : step.section(u'?', 1).split(u'&', Qt::SkipEmptyParts))
        values.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    return values;
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    ScreenshotSession session(QString::fromLocal8Bit(argv[1]));
    QQuickWindow *window = session.window();
    if (!window)
        return 1;

    QList<QSize> sizes{QSize(400, 800), QSize(1280, 800)};
    QString route;
    for (int index = 2; index < argc; ++index) {
        const QString step = QString::fromLocal8Bit(argv[index]);
        QString shot;
        if (step.startsWith(u'%')) {
            const QStringList size = step.mid(1).split(u'x');
            sizes.append(QSize(size.value(0).toInt(), size.value(1).toInt()));
            continue;
        }
        if (step.startsWith(u'>')) {
            const QString name = step.mid(1);
            for (const QSize size : sizes) {
                window->resize(size);
                settle(window, 800);
                if (!scrollToEnd(window, name)) {
                    qWarning().noquote() << route << u"shows no list named"_s << name;
                    return 1;
                }
                settle(window, 300);
                session.save(route + u'_' + name + u"_end"_s);
            }
            continue;
        }
        if (step.startsWith(u'v')) {
            const QString name = step.mid(1);
            for (const QSize size : sizes) {
                window->resize(size);
                settle(window, 800);
                QPoint held;
                if (!pullDown(window, name, held)) {
                    qWarning().noquote() << route << u"shows no item named"_s << name;
                    return 1;
                }
                settle(window, 100);
                session.save(route + u'_' + name + u"_pulled"_s);
                QTest::mouseRelease(window, Qt::LeftButton, {}, held);
                settle(window, 800);
            }
            continue;
        }
        if (step.startsWith(u'@')) {
            const bool hold = step.startsWith(u"@@"_s);
            const QString name = step.mid(hold ? 2 : 1);
            window->resize(sizes.constFirst());
            settle(window, 400);
            if (!press(window, name, hold)) {
                qWarning().noquote() << route << u"shows no item named"_s << name;
                return 1;
            }
            shot = route + u'_' + name;
        } else if (step.startsWith(u'!')) {
            const QString view = step.mid(1).section(u'?', 0, 0);
            session.fixture().services().router()->showDialog(pageView(view), stepValues(step), true);
            shot = route + u'_' + view;
        } else {
            route = step.section(u'?', 0, 0);
            QMap<QString, QString> query;
            const QVariantMap values = stepValues(step);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                query.insert(it.key(), it.value().toString());
            session.fixture().services().router()->goNamed(route, query);
            shot = route;
        }
        for (const QSize size : sizes) {
            window->resize(size);
            settle(window, 800);
            session.save(shot);
        }
    }
    return 0;
}
