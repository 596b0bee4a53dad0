import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// The date sheet: a month calendar, "Close" and "Done".
Item {
    id: sheet

    property int entryId

    implicitWidth: 300
    implicitHeight: 400

    TimetableDateSelectModel {
        id: sheetModel
    }

    Rectangle {
        anchors.fill: parent
        color: VantorTheme.secondaryBackground
        radius: 12

        // A tap outside the controls only takes the focus away.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
            onClicked: sheet.forceActiveFocus()
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 8

            InfoText {
                Layout.alignment: Qt.AlignHCenter
                text: "Wähle ein Datum"
                color: VantorTheme.primaryText
                font.family: "Roboto"
                font.pixelSize: 18
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: "transparent"
                border.color: VantorTheme.alternate
                radius: 8
                clip: true

                Flickable {
                    anchors.fill: parent
                    anchors.margins: 4
                    contentHeight: calendar.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds

                    VantorCalendar {
                        id: calendar
                        objectName: "calendar"
                        width: parent.width
                        color: VantorTheme.primary
                        titleFont: VantorTheme.overrideStyle(VantorTheme.titleMedium, {"fontFamily": "Roboto"}).font
                        rowHeight: 40
                        onChange: (start, end) => sheetModel.chooseRange(start, end)
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                VTButtonWidget {
                    objectName: "closeButton"
                    text: "Close"
                    tapAction: () => sheetModel.close(sheet.entryId)
                    options: VTButtonOptions {
                        color: "transparent"
                        borderColor: VantorTheme.primary
                        borderWidth: 1
                        borderRadius: 8
                        leftPadding: 16
                        rightPadding: 16
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                VTButtonWidget {
                    objectName: "doneButton"
                    text: "Done"
                    tapAction: () => sheetModel.done(sheet.entryId)
                    options: VTButtonOptions {
                        borderRadius: 8
                        leftPadding: 16
                        rightPadding: 16
                    }
                }
            }
        }
    }
}
