// The floating tab bar and what lies beside it: every scrolling page of the shell can bring its last
// row above the bar, and notices float above the bar without taking the taps beside them.
#include "backend/notices/notice_kind.h"
#include "home_fixture.h"
#include "navigation_window.h"
#include "quick_item_search.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

namespace {

// A course with more exams than a window shows at once.
QString longCourse() {
    QString grades;
    for (int exam = 1; exam <= 14; ++exam) {
        if (!grades.isEmpty())
            grades += u',';
        grades += uR"({"id":%1,"title":"Prüfung %1","date":"2024-10-%2","gradeWeight":"1","value":"4.5",)"
                  uR"("isGradeStroked":false,"isPlusPointsPositive":" "})"_s.arg(exam)
                      .arg(exam, 2, 10, QLatin1Char('0'));
    }
    return uR"({"courseId":7,"courseName":"Mathematik","grades":[%1],"info":{"average":4.5,)"
           uR"("averageCounter":14,"isAverageEnough":"","plusPoints":0.5,"weightAverage":1}})"_s.arg(grades);
}

// A past semester with more courses than a window shows at once.
QString longSemester() {
    QString courses;
    for (int course = 1; course <= 14; ++course) {
        if (!courses.isEmpty())
            courses += u',';
        courses +=
            uR"({"courseName":"Fach %1","courseCounts":true,"info":{"average":4.5,"plusPoints":0.5}})"_s.arg(
                course);
    }
    return uR"({"info":{"periodName":"HS 2025","periodId":7,"average":4.5,"plusPoints":1},"data":[%1]})"_s
        .arg(courses);
}

void collectScrollers(QQuickItem *item, QList<QQuickItem *> &found) {
    if (!item->isVisible())
        return;
    if (item->inherits("QQuickFlickable"))
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collectScrollers(child, found);
}

// The lowest bottom edge, in the window, of what the item draws at or below it (no further than
// an item that clips what it holds).
qreal lowestDrawnEdge(QQuickItem *item) {
    if (!item->isVisible() || item->opacity() == 0)
        return -1;
    const qreal bottom = item->mapToScene(QPointF(0, item->height())).y();
    qreal lowest = -1;
    if (item->flags().testFlag(QQuickItem::ItemHasContents) && item->width() > 0 && item->height() > 0)
        lowest = bottom;
    for (QQuickItem *child : item->childItems())
        lowest = std::max(lowest, lowestDrawnEdge(child));
    return item->clip() ? std::min(lowest, bottom) : lowest;
}

bool settled(QQuickItem *scroller, QQuickItem *content, qreal &height, int &unchanged) {
    const qreal now = scroller->property("contentHeight").toReal();
    unchanged = qFuzzyCompare(now + 1, height + 1) ? unchanged + 1 : 0;
    height = now;
    return unchanged >= 5 && lowestDrawnEdge(content) - content->mapToScene(QPointF(0, 0)).y() <= now + 1;
}

// Scrolls a vertical list as far down as it goes.
void scrollToEnd(QQuickItem *scroller) {
    const qreal end = scroller->property("originY").toReal() + scroller->property("contentHeight").toReal() +
                      scroller->property("bottomMargin").toReal() - scroller->height();
    scroller->setProperty("contentY", std::max(end, scroller->property("originY").toReal() -
                                                        scroller->property("topMargin").toReal()));
}

} // namespace

class TestTabBarRoom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpLook(); }

    void lastRowScrollsAboveTheBar_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("view");
        // An item that shows once the page has its content.
        QTest::addColumn<QString>("loaded");
        const QString none;
        const QString course = longCourse();
        struct Page {
            const char *tag;
            QString route, argument, value, view, loaded;
        };
        const QList<Page> pages{
            {"home", u"HomePage"_s, none, none, u"HomePageWidget"_s, u"homeHeader"_s},
            {"grades", u"Grades"_s, none, none, u"GradesWidget"_s, u"courseRow"_s},
            {"absences", u"Absences"_s, none, none, u"AbsencesWidget"_s, u"absenceEntry"_s},
            {"settings", u"Settings2"_s, none, none, u"Settings2Widget"_s, u"logOutButton"_s},
            {"semester view", u"SemesterView"_s, u"semesterCourses"_s, longSemester(),
             u"SemesterViewWidget"_s, u"courseRow"_s},
            {"semester list", u"SemesterNew"_s, none, none, u"SemesterNewWidget"_s, u"semesterCard"_s},
            {"menu", u"MensaMenu2"_s, none, none, u"MensaMenu2Widget"_s, u"mealCard"_s},
            {"exams", u"Exams2"_s, u"course"_s, course, u"Exams2Widget"_s, u"examCard_0"_s},
            {"exams, second variant", u"Exams2Copy"_s, u"course"_s, course, u"Exams2CopyWidget"_s,
             u"examCard_0"_s},
            {"notification options", u"NotificationManager"_s, none, none, u"NotificationManagerWidget"_s,
             u"saveButton"_s},
            {"parental access", u"ParentalControl"_s, none, none, u"ParentalControlWidget"_s,
             u"editButton"_s},
            {"parental access edit", u"ParentalControlEdit"_s, none, none, u"ParentalControlEditWidget"_s,
             u"saveButton"_s},
        };
        for (const QSize size : {QSize(400, 800), QSize(900, 450)})
            for (const Page &page : pages)
                QTest::addRow("%s, %dx%d", page.tag, size.width(), size.height())
                    << page.route << page.argument << page.value << page.view << page.loaded;
    }
    void lastRowScrollsAboveTheBar() {
        QFETCH(QString, route);
        QFETCH(QString, argument);
        QFETCH(QString, value);
        QFETCH(QString, view);
        QFETCH(QString, loaded);
        const QSize size = QString::fromLatin1(QTest::currentDataTag()).endsWith(u"900x450"_s)
                               ? QSize(900, 450)
                               : QSize(400, 800);
        HomeViewFixture fixture;
        QQmlApplicationEngine engine;
        QQuickWindow *window = openNavigationWindow(engine, size);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QMap<QString, QString> query;
        if (!argument.isEmpty())
            query.insert(argument, value);
        fixture.services().router()->goNamed(route, query);
        QTRY_VERIFY(findVisibleOfType(window->contentItem(), view));
        QQuickItem *page = findVisibleOfType(window->contentItem(), view);
        QTRY_VERIFY(findVisibleNamed(page, loaded));
        QQuickItem *bar = findVisibleNamed(window->contentItem(), u"navBar"_s);
        QVERIFY(bar);
        const qreal barTop = bar->mapToScene(QPointF(0, 0)).y();

        // A list the page rebuilds while it settles (a load coming in), or a page opened anew in its
        // place, is looked for again.
        bool checked = false;
        for (int attempt = 0; attempt < 5 && !checked; ++attempt) {
            // A page that reloads itself may open anew in its own place.
            page = findVisibleOfType(window->contentItem(), view);
            QVERIFY(page);
            QList<QQuickItem *> found;
            QTRY_VERIFY((found.clear(), collectScrollers(page, found), !found.isEmpty()));
            checked = true;
            for (const QPointer<QQuickItem> scroller : std::as_const(found)) {
                // Sideways lists, and the lists of a swipe's other pages beside the window, are not
                // concerned.
                const QPointF at = scroller->mapToScene(QPointF(0, 0));
                if (scroller->property("orientation").toInt() == Qt::Horizontal || at.x() < 0 ||
                    at.x() >= window->width())
                    continue;
                // Once the list's height has stopped changing and takes in all it draws: the page's
                // loads are in and its rows laid out.
                const QPointer<QQuickItem> content =
                    qvariant_cast<QQuickItem *>(scroller->property("contentItem"));
                qreal height = -1;
                int unchanged = 0;
                QTRY_VERIFY(!scroller || !content || settled(scroller, content, height, unchanged));
                if (!scroller || !content) {
                    checked = false;
                    break;
                }
                // Lists that end above the bar are not concerned.
                if (scroller->property("contentHeight").toReal() <= 0 ||
                    scroller->mapToScene(QPointF(0, scroller->height())).y() <= barTop)
                    continue;
                // Lists that build rows as they show them know their full height only once there.
                scrollToEnd(scroller);
                QCoreApplication::processEvents();
                if (!scroller || !content) {
                    checked = false;
                    break;
                }
                scrollToEnd(scroller);
                const qreal lastRow = lowestDrawnEdge(content);
                QVERIFY2(lastRow <= barTop, qPrintable(u"%1: the last row ends at %2, the bar begins at %3"_s
                                                           .arg(scroller->objectName())
                                                           .arg(lastRow)
                                                           .arg(barTop)));
            }
        }
        QVERIFY(checked);
    }

    void noticeFloatsAboveTheBarAndLeavesItsTabsTappable() {
        HomeViewFixture fixture;
        QQmlApplicationEngine engine;
        QQuickWindow *window = openNavigationWindow(engine, {400, 800}, true);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        VTRouter *router = fixture.services().router();
        router->goNamed(u"Settings2"_s);
        QTRY_VERIFY(findVisibleOfType(window->contentItem(), u"Settings2Widget"_s));
        fixture.services().snackBars()->show({u"Fehlgeschlagen"_s, noticeColor(NoticeKind::Alert)});
        QQuickItem *notice = findVisibleNamed(window->contentItem(), u"notice"_s);
        QTRY_VERIFY(notice && notice->isVisible());
        QQuickItem *bar = findVisibleNamed(window->contentItem(), u"navBar"_s);
        QVERIFY(bar);
        QTRY_VERIFY(notice->mapToScene(QPointF(0, notice->height())).y() <=
                    bar->mapToScene(QPointF(0, 0)).y());

        // A tap on the notice stays there: nothing beneath it opens.
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(notice));
        QCOMPARE(router->rowCount(), 1);
        QVERIFY(findVisibleOfType(window->contentItem(), u"Settings2Widget"_s));

        // The tabs beside it take their taps.
        QQuickItem *grades = findVisibleNamed(bar, u"tab_Noten"_s);
        QVERIFY(grades);
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(grades));
        QTRY_VERIFY(findVisibleOfType(window->contentItem(), u"GradesWidget"_s));
        QVERIFY(notice->mapToScene(QPointF(0, notice->height())).y() <= bar->mapToScene(QPointF(0, 0)).y());

        // On a page alone, without the bar, it lies at the window's bottom.
        router->goNamed(u"AddExam"_s, {{u"courseId"_s, u"7"_s}});
        QTRY_VERIFY(findVisibleOfType(window->contentItem(), u"AddExamWidget"_s));
        QTRY_COMPARE(qRound(notice->mapToScene(QPointF(0, notice->height())).y()), 800 - 8);
    }
};

QTEST_MAIN(TestTabBarRoom)
#include "tst_tab_bar_room.moc"
