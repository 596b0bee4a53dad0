import QtQuick
import Tafelo.Kit

// One page of a data table's rows.
Column {
    id: page

    required property int index
    property VantorDataTableLayout layout

    objectName: "tablePage_" + index
    width: layout ? layout.contentWidth : 0

    Repeater {
        model: page.layout ? page.layout.controller.pageRowCount(page.index) : 0
        delegate: VantorDataTableRow {}
        onItemAdded: (index, item) => {
            const row = item as VantorDataTableRow;
            row.layout = page.layout;
            row.rowIndex = page.index * page.layout.controller.rowsPerPage + index;
        }
    }
}
