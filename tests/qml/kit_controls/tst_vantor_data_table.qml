import QtQuick
import QtTest
import Tafelo.Kit

Item {
    id: root

    width: 600
    height: 500

    function rows(count) {
        return Array.from({length: count}, (_, i) => "row " + i);
    }

    VantorDataTableController {
        id: tableController
    }

    VantorDataTable {
        id: table
        anchors.fill: parent
        controller: tableController
        items: root.rows(14)
        numRows: 11
        columns: [{label: "Mo"}, {label: "Di"}, {label: "Mi"}, {label: "Do"}, {label: "Fr"}]
        cellDelegate: Component {
            Text {
                required property var item
                required property int row
                required property int column
                text: item + " / " + column
            }
        }
        emptyDelegate: Component {
            Text {
                objectName: "emptyCard"
                text: "Keine Lektionen Heute!"
            }
        }
    }

    SignalSpy {
        id: changes
        target: tableController
        signalName: "changed"
    }

    Finder {
        id: find
    }

    TestCase {
        name: "VantorDataTable"
        when: windowShown

        function pageRows(page) {
            const found = find.byName(table, "tablePage_" + page);
            return found ? find.countNamed(found, "tableRow_") : -1;
        }

        function test_1_fourteenRowsInPagesOfElevenAndThree() {
            compare(changes.count, 0, "showing the table takes its items without notifying");
            compare(pageRows(0), 11);
            compare(pageRows(1), 3);
            compare(pageRows(2), -1);
            const cell = find.byName(table, "tableRow_13").children[4];
            compare(cell.text, "row 13 / 4");
            compare(find.byName(table, "emptyCard"), null);
        }

        function test_2_numRowsZeroCountsAsOne() {
            table.items = root.rows(3);
            table.numRows = 0;
            compare(pageRows(0), 1);
            compare(pageRows(2), 1);
            compare(pageRows(3), -1);
        }

        function test_3_noItemsShowTheEmptyView() {
            changes.clear();
            table.items = [];
            compare(changes.count, 1);
            verify(find.byName(table, "emptyCard") !== null);
            compare(find.countNamed(table, "tableRow_"), 0);
        }
    }
}
