import QtQuick
import Tafelo.Kit
import Tafelo.Pages

// The week table: "Mo" to "Fr" over every row of the week, in pages of the page's `rows`.
VantorDataTable {
    id: table

    required property HomePageModel model

    controller: model.landscapeTableController
    items: model.tableItems
    numRows: model.rows
    columns: [{ "label": "Mo" }, { "label": "Di" }, { "label": "Mi" }, { "label": "Do" }, { "label": "Fr" }]
    headingRowHeight: 35
    dataRowHeight: 80
    columnSpacing: 5
    headingRowColor: VantorTheme.secondaryBackground
    emptyDelegate: Component {
        EmptyTimetableWidget {}
    }
    cellDelegate: Component {
        LandscapeLessonWidget {
            required property var item
            required property int row
            required property int column
            look: item.cells[column]
            // The row's item names the page model that takes the tap.
            onTapped: centre => item.page.tapTableCell(row, column, centre.x, centre.y)
        }
    }
}
