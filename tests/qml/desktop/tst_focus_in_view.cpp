// The control that Tab brings the focus to is in sight: a scrolling page or sheet moves it fully into
// view, above the tab bar inside the shell, and moves nothing for a control already in sight.
#include "navigation_window.h"
#include "pages/pages.h"
#include "quick_item_search.h"
#include "signed_in_window.h"
#include "vantor/nav/vt_router.h"

#include <QHash>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <utility>

// Each row opens a route in a fresh signed-in window, opens a dialog or sheet over it if the row
// asks, and waits until a named control stops moving. It then presses Tab up to 60 times. Before
// each press, scrollPositions records where every flickable stands. After the press, sight builds
// the visible area from the flickables around the focused control and the tab bar, and inSight
// checks the control's scene rectangle against that area. scrolledBy then compares the flickables
// with the recorded positions to see whether anything scrolled. The walk ends when nothing holds
// the focus or Tab returns to a control already visited.
Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

namespace {

// Exam record passed after grade= to the exam editor, exam detail and date sheet rows. Its id 44
// matches the grade inside courseJson.
const char *examJson = R"({"id":44,"title":"Prüfung 1","date":"2024-10-02","gradeWeight":"1","value":"4.5",
    "isGradeStroked":"0","isPlusPointsPositive":" ","notes":"Kapitel 3"})";

// Course with one grade, passed after course= to the exam list row so that examCard_0 has
// something to show.
const char *courseJson = R"({"courseId":7,"courseName":"Mathematik","grades":[{"id":44,"title":"Prüfung 1",
    "date":"2024-10-02","gradeWeight":"1","value":"4.5","isGradeStroked":false,"isPlusPointsPositive":" "}],
    "info":{"average":4.5,"averageCounter":1,"isAverageEnough":"","plusPoints":0.5,"weightAverage":1}})";

// Checks item itself first, then each parent in turn, and returns the first item for which match
// is true. Returns nullptr when no item matches or when item is null.
template <typename Match> QQuickItem *around(QQuickItem *item, Match match) {
    for (; item; item = item->parentItem())
        if (match(item))
            return item;
    return nullptr;
}

// The part of the window in which the item can be seen: inside every scrolling view around it and,
// on a page of the shell, above the tab bar.
QRectF sight(QQuickItem *item, QQuickWindow *window) {
    // Starts from the whole window in scene coordinates and only narrows it by intersection. If
    // two flickables around the item do not overlap, the area ends up empty and no control can
    // pass inSight.
    QRectF area(0, 0, window->width(), window->height());
    // Starts at the parent, so a stop that is itself a flickable is not clipped by its own bounds.
    for (QQuickItem *outer = item->parentItem(); outer; outer = outer->parentItem())
        if (outer->inherits("QQuickFlickable"))
            area &= outer->mapRectToScene(outer->boundingRect());
    // Dialogs and sheets sit inside an OverlayEntry, and for them the tab bar's top edge is not
    // applied.
    const bool inDialog =
        around(item, [](QQuickItem *outer) { return isOfQmlType(outer, u"OverlayEntry"_s); });
    // Only the bar's top edge counts. With the bar's top at scene y 740 and a flickable reaching
    // 800, the bottom becomes 740. std::min keeps a flickable bottom that is already higher, such
    // as 700.
    if (QQuickItem *bar = findVisibleNamed(window->contentItem(), u"navBar"_s); bar && !inDialog)
        area.setBottom(std::min(area.bottom(), bar->mapToScene(QPointF(0, 0)).y()));
    return area;
}

// Each of the four sides must lie inside the area. A rect starting at y 10.3 passes against an
// area whose top is 10.7.
bool inSight(const QRectF &rect, const QRectF &area) {
    // Half a pixel either way for positions that fall between pixels.
    return rect.top() >= area.top() - 0.5 && rect.bottom() <= area.bottom() + 0.5 &&
           rect.left() >= area.left() - 0.5 && rect.right() <= area.right() + 0.5;
}

// Records the contentY of every QQuickFlickable in the subtree, item included, keyed by pointer.
// Invisible children are visited too, and only vertical positions are kept.
QHash<QQuickItem *, qreal> scrollPositions(QQuickItem *item) {
    QHash<QQuickItem *, qreal> positions;
    if (item->inherits("QQuickFlickable"))
        positions.insert(item, item->property("contentY").toReal());
    for (QQuickItem *child : item->childItems())
        positions.insert(scrollPositions(child));
    return positions;
}

// How far the scrolling views around item moved it up since positions were taken.
qreal scrolledBy(QQuickItem *item, const QHash<QQuickItem *, qreal> &positions) {
    // Adds up the change in contentY of every enclosing flickable found in positions. A flickable
    // created after the snapshot is missing from positions and is ignored. For example, an outer
    // view going from 0 to 120 and an inner one going from 40 to 30 give 110.
    qreal moved = 0;
    for (QQuickItem *outer = item->parentItem(); outer; outer = outer->parentItem())
        if (positions.contains(outer))
            moved += outer->property("contentY").toReal() - positions.value(outer);
    return moved;
}

QString describe(QQuickItem *item) {
    // Walks up to the nearest item with an objectName; if none is found, the name in the message
    // is empty.
    QQuickItem *named = around(item, [](QQuickItem *outer) { return !outer->objectName().isEmpty(); });
    const QRectF rect = item->mapRectToScene(item->boundingRect());
    return u"%1 (%2) at y %3 to %4"_s
        .arg(named ? named->objectName() : QString(), QString::fromLatin1(item->metaObject()->className()))
        .arg(rect.top())
        .arg(rect.bottom());
}

} // namespace

// Data-driven test with one row per page or overlay. Each row runs in the window that init builds
// for it.
class TestFocusInView : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before init builds the first window.
    void initTestCase() { setUpLook(); }

    void init() {
        // A new window for each row, so focus, scroll positions and router state cannot carry over
        // from one row to the next.
        m_view = std::make_unique<SignedInWindow>(QSize(400, 800));
        m_window = m_view->window();
        QVERIFY(m_window);
        // Key clicks reach the focus of the active window, so the window must be active before Tab
        // can move anything.
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }
    // Destroys the view and its window before the next row's init runs.
    void cleanup() { m_view.reset(); }

    // opener: the control a tap on which opens the dialog or sheet walked instead of the page, if
    // any; loaded: a control that shows once the page or sheet has its content.
    void tabKeepsTheFocusedControlInSight_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("loaded");
        // An empty QString marks a column as unused, for example no argument or no opener.
        const QString none;
        const QString exam = u"grade="_s + QString::fromUtf8(examJson);
        QTest::newRow("add exam") << u"AddExam"_s << u"courseId=7"_s << none << u"saveButton"_s;
        QTest::newRow("edit exam") << u"EditExam"_s << exam << none << u"deleteButton"_s;
        QTest::newRow("exam date sheet") << u"EditExam"_s << exam << u"dateButton"_s << u"doneButton"_s;
        QTest::newRow("exam detail") << u"ViewExam"_s << exam << none << u"deleteButton"_s;
        QTest::newRow("exam list") << u"Exams2"_s << u"course="_s + QString::fromUtf8(courseJson) << none
                                   << u"examCard_0"_s;
        QTest::newRow("course editor")
            << u"EditCourse"_s
            << u"subject={\"courseId\":7,\"courseName\":\"Mathematik\",\"courseShort\":\"MA\","
               "\"courseCounts\":true,\"info\":{\"weight\":1}}"_s
            << none << u"saveButton"_s;
        QTest::newRow("semester editor")
            << u"EditSemester"_s
            << u"semester={\"info\":{\"periodName\":\"Jahr 26\",\"isFullYear\":true,\"semester1Name\":"
               "\"FS 2026\",\"semester2Name\":\"HS 2025/26\"},\"semesterList\":[\"HS 2025/26\"]}"_s
            << none << u"saveButton"_s;
        QTest::newRow("semester list") << u"SemesterNew"_s << none << none << u"semesterCard"_s;
        QTest::newRow("settings tab") << u"Settings2"_s << none << none << u"logOutButton"_s;
        QTest::newRow("feedback sheet") << u"Settings2"_s << none << u"feedbackEntry"_s << u"sendButton"_s;
        QTest::newRow("older settings page") << u"Settings"_s << none << none << u"logOutButton"_s;
        QTest::newRow("notification options") << u"NotificationManager"_s << none << none << u"saveButton"_s;
        QTest::newRow("parental access") << u"ParentalControl"_s << none << none << u"editButton"_s;
        QTest::newRow("parental access edit") << u"ParentalControlEdit"_s << none << none << u"saveButton"_s;
        QTest::newRow("week") << u"HomePage"_s << u"isLoaded=true"_s << none << u"fullLessonCard"_s;
        QTest::newRow("login") << u"Login"_s << none << none << u"loginButton"_s;
        // The leading ! makes the test show this view directly through the router instead of
        // tapping a control to open it.
        QTest::newRow("excuse sheet")
            << u"Absences"_s << none << u"!AbsenceExcuseWidget"_s << u"sendButton"_s;
    }
    void tabKeepsTheFocusedControlInSight() {
        QFETCH(QString, route);
        QFETCH(QString, argument);
        QFETCH(QString, opener);
        QFETCH(QString, loaded);
        VTRouter *router = m_view->fixture().services().router();
        m_view->open(route, argument);
        // A leading ! names a view shown straight through the router; mid(1) drops the mark.
        if (opener.startsWith(u'!')) {
            router->showDialog(pageView(opener.mid(1)), {}, true);
        } else if (!opener.isEmpty()) {
            // Waits until the opener can be tapped, then looks it up again to click its centre.
            QTRY_VERIFY(findTappableNamed(m_window->contentItem(), opener));
            QTest::mouseClick(m_window, Qt::LeftButton, {},
                              centreOf(findTappableNamed(m_window->contentItem(), opener)));
        }
        // Walked once the page's entry animations have settled.
        QPoint at;
        // True only when the loaded control exists and its centre equals the one stored on the
        // previous call. std::exchange stores the new centre and returns the old one. The first
        // call compares against QPoint() and normally fails, so QTRY_VERIFY keeps polling until
        // two calls in a row see the same position.
        const auto steady = [&] {
            QQuickItem *item = findVisibleNamed(m_window->contentItem(), loaded);
            return item && std::exchange(at, centreOf(item)) == centreOf(item);
        };
        QTRY_VERIFY(steady());

        // Stops already visited. The walk ends when Tab returns to one of them, which means a full
        // round, or after 60 presses.
        QList<QQuickItem *> seen;
        for (int presses = 0; presses < 60; ++presses) {
            // Taken before each press, so only scrolling caused by this press is measured.
            const QHash<QQuickItem *, qreal> before = scrollPositions(m_window->contentItem());
            QTest::keyClick(m_window, Qt::Key_Tab);
            QQuickItem *stop = m_window->activeFocusItem();
            // A null focus item or a repeated stop ends the walk.
            if (!stop || seen.contains(stop))
                break;
            seen.append(stop);
            // The tab bar lies outside the page; a frame that holds the focus of a control it has
            // just rebuilt is no stop of Tab.
            if (around(stop, [](QQuickItem *item) { return item->objectName() == u"navBar"_s; }) ||
                !stop->activeFocusOnTab())
                continue;
            // The area is computed after the press, when any scrolling has already been applied.
            const QRectF area = sight(stop, m_window);
            const QRectF rect = stop->mapRectToScene(stop->boundingRect());
            QVERIFY2(inSight(rect, area),
                     qPrintable(describe(stop) + u" outside %1 to %2 at x %3 to %4"_s.arg(area.top())
                                                     .arg(area.bottom())
                                                     .arg(area.left())
                                                     .arg(area.right())));
            // moved is positive when content scrolled up. rect.translated(0, moved) is therefore
            // where the control stood before this press.
            const qreal moved = scrolledBy(stop, before);
            // A scroll is accepted only if the control was out of sight before it. For example, a
            // control now at y 300 to 340 after a 200 px scroll was at 500 to 540. In an area
            // ending at 740 it was already in sight, so the row fails.
            QVERIFY2(qFuzzyIsNull(moved) || !inSight(rect.translated(0, moved), area),
                     qPrintable(describe(stop) + u" was in sight, yet the page moved"_s));
        }
        // Fewer than two stops means Tab never got past the first control, and the row would have
        // checked almost nothing.
        QVERIFY2(seen.size() > 1, "Tab reaches the page's controls");
    }

private:
    // Owns the window for one row; cleanup resets it.
    std::unique_ptr<SignedInWindow> m_view;
    // Window of m_view, not owned here. It is only valid between init and cleanup.
    QQuickWindow *m_window = nullptr;
};

// Generates main, which runs initTestCase once and then, for each slot and data row, init, the
// slot and cleanup.
QTEST_MAIN(TestFocusInView)
#include "tst_focus_in_view.moc"
