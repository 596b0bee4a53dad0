import QtQuick
import Tafelo.Kit

// One data row: a cell per column, built from the row's item.
Item {
    id: row

    property VantorDataTableLayout layout
    property int rowIndex: -1

    objectName: "tableRow_" + rowIndex
    width: layout ? layout.contentWidth : 0
    height: layout ? layout.dataRowHeight : 0

    // The page sets the layout, then the index, once.
    onRowIndexChanged: build()

    function build() {
        if (!layout || rowIndex < 0 || !layout.cellDelegate)
            return;
        const item = layout.controller.getRow(rowIndex);
        for (let column = 0; column < layout.columns.length; ++column) {
            const c = column;
            layout.cellDelegate.createObject(row, {
                item: item,
                row: rowIndex,
                column: c,
                x: Qt.binding(() => row.layout.cellX(c)),
                width: Qt.binding(() => row.layout.columnWidths[c] || 0),
                height: Qt.binding(() => row.height)
            });
        }
    }
}
