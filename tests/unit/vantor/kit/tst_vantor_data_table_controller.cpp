/*
 * Checks VantorDataTableController, which splits a flat list of items into pages. It checks how
 * many rows each page holds, how getRow handles bounds, which calls emit `changed` or reset the
 * model, and whether the controller holds its own copy of the items. Every item is the string "row
 * N", so any row's content shows its index.
 */
#include "vantor_data_table_controller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds `count` strings, "row 0" to "row count−1".
QVariantList items(int count) {
    QVariantList list;
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("row %1").arg(i));
    return list;
}

} // namespace

class TestVantorDataTableController : public QObject {
    Q_OBJECT

private slots:
    void pages_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("numRows");
        QTest::addColumn<QList<int>>("pageRows");

        // Each row gives the item count, the rows asked for per page, and the expected rows on
        // each page. For example, 23 items at 11 per page give 11, 11 and 1. With 0 per page the
        // controller uses 1 per page, so each item gets a page of its own.
        QTest::newRow("no items") << 0 << 11 << QList<int>{};
        QTest::newRow("9 items") << 9 << 11 << QList<int>{9};
        QTest::newRow("11 items") << 11 << 11 << QList<int>{11};
        QTest::newRow("14 items") << 14 << 11 << QList<int>{11, 3};
        QTest::newRow("23 items") << 23 << 11 << QList<int>{11, 11, 1};
        QTest::newRow("numRows 0 counts as 1") << 3 << 0 << QList<int>{1, 1, 1};
    }
    void pages() {
        QFETCH(int, items);
        QFETCH(int, numRows);
        QFETCH(QList<int>, pageRows);
        VantorDataTableController controller;
        QAbstractItemModelTester tester(&controller, QAbstractItemModelTester::FailureReportingMode::QtTest);
        controller.init(::items(items), numRows);

        QCOMPARE(controller.rowCount(), items); // every item is a row, never a loading row
        QCOMPARE(controller.rowsPerPage(), std::max(numRows, 1));
        QCOMPARE(controller.pageCount(), pageRows.size());
        for (int page = 0; page < pageRows.size(); ++page)
            QCOMPARE(controller.pageRowCount(page), pageRows.at(page));
        // A page past the last one, or a negative page, holds zero rows rather than failing.
        QCOMPARE(controller.pageRowCount(int(pageRows.size())), 0);
        QCOMPARE(controller.pageRowCount(-1), 0);

        for (int row = 0; row < items; ++row)
            QCOMPARE(controller.getRow(row).toString(), QStringLiteral("row %1").arg(row));
        // Rows outside 0 to count−1 give an invalid QVariant.
        QVERIFY(!controller.getRow(items).isValid());
        QVERIFY(!controller.getRow(-1).isValid());
    }

    void onlyUpdatesAndSortsNotify() {
        VantorDataTableController controller;
        QAbstractItemModelTester tester(&controller, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&controller, &VantorDataTableController::changed);
        QSignalSpy reset(&controller, &QAbstractItemModel::modelReset);
        controller.init(items(3), 11);
        // init resets the model once but does not emit `changed`.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(reset.count(), 1);

        controller.updateData(items(3), 11); // the same items again still notify
        QCOMPARE(changed.count(), 1);

        controller.updateSort(2, false);
        QCOMPARE(changed.count(), 2);
        // updateSort records the column and direction and emits `changed`.
        QCOMPARE(controller.sortColumnIndex(), 2);
        QCOMPARE(controller.sortAscending(), false);
        QCOMPARE(controller.getRow(0).toString(), QStringLiteral("row 0")); // the order stays

        controller.init(items(1), 4); // a table shown again keeps the sort state
        QCOMPARE(controller.sortColumnIndex(), 2);
        // The second init still resets to the new single item.
        QCOMPARE(controller.rowCount(), 1);
    }

    void keepsItsOwnCopy() {
        VantorDataTableController controller;
        QAbstractItemModelTester tester(&controller, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVariantList list = items(2);
        controller.init(list, 11);
        list.append(QStringLiteral("late"));
        // Writing to the caller's QVariantList detaches it from data shared by implicit sharing,
        // so the controller still sees the two original items.
        list[0] = QStringLiteral("changed");
        QCOMPARE(controller.rowCount(), 2);
        QCOMPARE(controller.getRow(0).toString(), QStringLiteral("row 0"));
    }
};

QTEST_GUILESS_MAIN(TestVantorDataTableController)
#include "tst_vantor_data_table_controller.moc"
