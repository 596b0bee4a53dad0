import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tafelo.Shell
import Tafelo.Pages

// The date sheet: a month calendar, "Close" and "Done".
Item {
    id: sheet

    property int entryId

    implicitWidth: 300
    implicitHeight: 400

    TimetableDateSelectModel {
        id: sheetModel
        services: AppServices
    }

    Component.onDestruction: sheetModel.maybeDispose()

    Rectangle {
        anchors.fill: parent
        color: "#1A1F24"
        radius: 12

        // A tap outside the controls only takes the focus away.
        MouseArea {
            anchors.fill: parent
            onClicked: sheet.forceActiveFocus()
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 8

            Text {
                Layout.alignment: Qt.AlignHCenter
                text: "Wähle ein Datum"
                color: "white"
                font.family: "Roboto"
                font.pixelSize: 18
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: "transparent"
                border.color: "#262D34"
                radius: 8

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 4
                    spacing: 0

                    RowLayout {
                        Layout.fillWidth: true
                        ToolButton {
                            text: "\u2039"
                            onClicked: monthGrid.step(-1)
                        }
                        Text {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: monthGrid.title
                            color: "white"
                            font.family: "Roboto"
                            font.pixelSize: 14
                        }
                        ToolButton {
                            objectName: "nextMonthButton"
                            text: "\u203A"
                            onClicked: monthGrid.step(1)
                        }
                    }
                    DayOfWeekRow {
                        Layout.fillWidth: true
                        delegate: Text {
                            required property string shortName
                            text: shortName
                            horizontalAlignment: Text.AlignHCenter
                            color: "#95A1AC"
                            font.family: "Roboto"
                            font.pixelSize: 12
                        }
                    }
                    MonthGrid {
                        id: monthGrid
                        objectName: "monthGrid"

                        function step(months) {
                            const shown = new Date(year, month + months, 1);
                            year = shown.getFullYear();
                            month = shown.getMonth();
                        }

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        month: sheetModel.selectedMonth
                        year: sheetModel.selectedYear
                        onClicked: date => sheetModel.chooseDay(date)

                        delegate: Rectangle {
                            id: dayCell
                            required property var model
                            objectName: "day-" + model.month + "-" + model.day
                            readonly property bool selected: model.year === sheetModel.selectedYear
                                && model.month === sheetModel.selectedMonth
                                && model.day === sheetModel.selectedDayOfMonth
                            radius: 20
                            color: selected ? "#CE035F" : "transparent"
                            Text {
                                anchors.centerIn: parent
                                text: dayCell.model.day
                                color: dayCell.model.month === monthGrid.month ? "white" : "#57636C"
                                font.family: "Roboto"
                                font.pixelSize: 14
                            }
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Button {
                    objectName: "closeButton"
                    text: "Close"
                    flat: true
                    onClicked: sheetModel.close(sheet.entryId)
                }
                Item {
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "doneButton"
                    text: "Done"
                    highlighted: true
                    Material.accent: "#CE035F"
                    onClicked: sheetModel.done(sheet.entryId)
                }
            }
        }
    }
}
