import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// The exam date sheet: a month calendar opening on today, "Close" and "Done".
Item {
    id: sheet

    property int entryId

    objectName: "ExamDateWidget"
    implicitWidth: 300
    implicitHeight: 400

    ExamDateModel {
        id: sheetModel
    }

    SoftShadow {
        anchors.fill: parent
        blurRadius: 10
        cornerRadius: 16
        verticalOffset: 2
        strength: 0.2
    }

    Rectangle {
        anchors.fill: parent
        color: VantorTheme.secondaryBackground
        radius: 16

        // A tap outside the controls only takes the focus away.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
            onClicked: sheet.forceActiveFocus()
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 16

            InfoText {
                Layout.alignment: Qt.AlignHCenter
                text: "Wähle ein Datum"
                color: VantorTheme.primaryText
                font: VantorTheme.titleMedium.font
                Accessible.role: Accessible.Heading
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
                        iconColor: VantorTheme.secondaryText
                        titleFont: VantorTheme.titleMedium.font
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
                        width: 120
                        height: 40
                        color: VantorTheme.secondaryBackground
                        borderColor: VantorTheme.primary
                        borderWidth: 1
                        borderRadius: 12
                        textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": VantorTheme.primary})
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
                        width: 120
                        height: 40
                        color: VantorTheme.primary
                        borderRadius: 12
                        textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
                    }
                }
            }
        }
    }
}
