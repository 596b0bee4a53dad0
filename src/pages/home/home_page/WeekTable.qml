import QtQuick
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Components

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
        Item {
            id: slot
            required property var item
            required property int row
            required property int column
            readonly property var look: item.cells[column]

            // A filler slot builds no card.
            Repeater {
                model: slot.look.shown ? [slot] : []
                delegate: LandscapeLessonWidget {
                    required property var modelData
                    width: modelData.width
                    height: modelData.height
                    look: modelData.look
                    // The row's item names the page model that takes the tap.
                    onTapped: centre => modelData.item.page.tapTableCell(modelData.row, modelData.column, centre.x, centre.y)
                }
            }
        }
    }
}
