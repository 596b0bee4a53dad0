// Long lists build the rows in view, not every row, and the keyboard still walks every row in
// order, down and back up.
#include "home_fixture.h"
#include "long_school_data.h"
#include "navigation_window.h"
#include "quick_item_search.h"
#include "vantor/nav/vt_router.h"

#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

namespace {

bool isRow(const QQuickItem *item, const QString &rowName) {
    return item->objectName().startsWith(rowName);
}

// The built rows of that name below item, shown or not.
int builtRows(QQuickItem *item, const QString &rowName) {
    int rows = isRow(item, rowName) ? 1 : 0;
    for (QQuickItem *child : item->childItems())
        rows += builtRows(child, rowName);
    return rows;
}

// The row's place in its list, of the row that holds the focus; -1 when no row holds it.
int focusedRow(QQuickWindow *window, const QString &rowName) {
    for (QQuickItem *item = window->activeFocusItem(); item; item = item->parentItem())
        if (isRow(item, rowName))
            return item->property("index").toInt();
    return -1;
}

// A frame drawn, as between two key presses of a user: the list lays out the rows it brought into
// view.
bool nextFrame(QQuickWindow *window) {
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    window->update();
    return frames.wait();
}

} // namespace

class TestLongLists : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpLook(); }

    void buildsTheRowsInViewAndTabWalksThemAll_data() {
        QTest::addColumn<QString>("route");
        // The row a tap opens before the list, if any, once its own list holds openAmong rows.
        QTest::addColumn<QString>("openRow");
        QTest::addColumn<int>("openAmong");
        QTest::addColumn<QString>("rowName");
        QTest::addColumn<int>("rows");
        QTest::newRow("absences") << u"Absences"_s << QString() << 0 << u"absenceEntry"_s << 1000;
        QTest::newRow("courses") << u"Grades"_s << QString() << 0 << u"courseRow"_s << 60;
        QTest::newRow("a course's exams") << u"Grades"_s << u"courseRow"_s << 60 << u"examCard_"_s << 40;
    }
    void buildsTheRowsInViewAndTabWalksThemAll() {
        QFETCH(QString, route);
        QFETCH(QString, openRow);
        QFETCH(int, openAmong);
        QFETCH(QString, rowName);
        QFETCH(int, rows);
        HomeViewFixture fixture;
        growAbsences(fixture.server().state(), 1000);
        growCourses(fixture.server().state(), 60, 40);
        QQmlApplicationEngine engine;
        QQuickWindow *window = openNavigationWindow(engine, {400, 800});
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        fixture.services().router()->goNamed(route);
        const auto listOf = [](int rowCount) {
            return [rowCount](QQuickItem *item) {
                return item->inherits("QQuickListView") && item->property("count").toInt() == rowCount;
            };
        };
        if (!openRow.isEmpty()) {
            QTRY_VERIFY(findVisibleItem(window->contentItem(), listOf(openAmong)));
            QTRY_VERIFY(findTappableNamed(window->contentItem(), openRow));
            QTest::mouseClick(window, Qt::LeftButton, {},
                              centreOf(findTappableNamed(window->contentItem(), openRow)));
        }
        // Once the load is in, a list that builds its rows as they show holds every row.
        const auto holdsEveryRow = listOf(rows);
        QTRY_VERIFY(findVisibleItem(window->contentItem(), holdsEveryRow));
        QQuickItem *list = findVisibleItem(window->contentItem(), holdsEveryRow);

        // A screenful and a little beyond.
        QTRY_VERIFY(findVisibleItem(list, [&rowName](QQuickItem *item) { return isRow(item, rowName); }));
        const int built = builtRows(list, rowName);
        QVERIFY2(built * 2 < rows, qPrintable(u"%1 of %2 rows built"_s.arg(built).arg(rows)));

        // Down through every row and back up, one row at a time.
        QQuickItem *first = findVisibleItem(list, [&rowName](QQuickItem *item) {
            return isRow(item, rowName) && item->property("index").toInt() == 0;
        });
        QVERIFY(first);
        first->forceActiveFocus(Qt::TabFocusReason);
        for (int row = 1; row < rows; ++row) {
            QVERIFY(nextFrame(window));
            QTest::keyClick(window, Qt::Key_Tab);
            QCOMPARE(focusedRow(window, rowName), row);
        }
        for (int row = rows - 2; row >= 0; --row) {
            QVERIFY(nextFrame(window));
            QTest::keyClick(window, Qt::Key_Backtab);
            QCOMPARE(focusedRow(window, rowName), row);
        }
        QVERIFY(builtRows(list, rowName) * 2 < rows);
    }
};

QTEST_MAIN(TestLongLists)
#include "tst_long_lists.moc"
