import QtQuick
import Tafelo.Kit

// One page of a data table's rows.
Column {
    id: page

    required property int index
    property VantorDataTable table

    objectName: "tablePage_" + index
    width: table ? table.contentWidth : 0

    Repeater {
        model: page.table ? page.table.controller.pageRowCount(page.index) : 0
        delegate: VantorDataTableRow {}
        onItemAdded: (index, item) => {
            const row = item as VantorDataTableRow;
            row.table = page.table;
            row.rowIndex = page.index * page.table.controller.rowsPerPage + index;
        }
    }
}
