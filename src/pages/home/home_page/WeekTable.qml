import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tafelo.Pages

// The week table: "Mo" to "Fr" over the rows of the week, a page of rows at a time.
ColumnLayout {
    id: table

    required property HomePageModel model

    spacing: 5

    EmptyDayNotice {
        visible: !table.model.hasTableRows
        Layout.alignment: Qt.AlignCenter
        Layout.fillHeight: true
    }

    Flickable {
        visible: table.model.hasTableRows
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentHeight: rows.implicitHeight
        clip: true

        Column {
            id: rows
            width: parent.width
            spacing: 5

            Row {
                width: parent.width
                height: 35
                spacing: 5

                Repeater {
                    model: ["Mo", "Di", "Mi", "Do", "Fr"]
                    delegate: Text {
                        required property string modelData
                        width: parent ? (parent.width - 20) / 5 : 0
                        height: 35
                        text: modelData
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: "#95A1AC"
                        font.family: "Roboto"
                        font.pixelSize: 14
                    }
                }
            }

            Repeater {
                model: table.model.tableRows
                delegate: WeekTableRow {
                    width: parent ? parent.width : 0
                }
                onItemAdded: (index, item) => item.cellTapped.connect((row, column, centre) => table.model.tapTableCell(row, column, centre.x, centre.y))
            }
        }
    }

    RowLayout {
        visible: table.model.tablePageCount > 1
        Layout.alignment: Qt.AlignRight
        ToolButton {
            text: "\u2039"
            enabled: table.model.tablePage > 0
            onClicked: table.model.tablePage = table.model.tablePage - 1
        }
        Text {
            text: (table.model.tablePage + 1) + " / " + table.model.tablePageCount
            color: "#95A1AC"
            font.family: "Roboto"
        }
        ToolButton {
            text: "\u203A"
            enabled: table.model.tablePage < table.model.tablePageCount - 1
            onClicked: table.model.tablePage = table.model.tablePage + 1
        }
    }
}
