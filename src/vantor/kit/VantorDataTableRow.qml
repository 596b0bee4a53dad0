import QtQuick
import Tafelo.Kit

// One data row: a cell per column, built from the row's item.
Item {
    id: row

    property VantorDataTable table
    property int rowIndex: -1

    objectName: "tableRow_" + rowIndex
    width: table ? table.contentWidth : 0
    height: table ? table.dataRowHeight : 0

    onTableChanged: build()
    onRowIndexChanged: build()

    function build() {
        if (!table || rowIndex < 0 || !table.cellDelegate)
            return;
        for (let i = row.children.length - 1; i >= 0; --i)
            row.children[i].destroy();
        const item = table.controller.getRow(rowIndex);
        for (let column = 0; column < table.columns.length; ++column) {
            const c = column;
            table.cellDelegate.createObject(row, {
                item: item,
                row: rowIndex,
                column: c,
                x: Qt.binding(() => row.table.cellX(c)),
                width: Qt.binding(() => row.table.columnWidths[c] || 0),
                height: Qt.binding(() => row.height)
            });
        }
    }
}
