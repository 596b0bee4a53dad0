import QtQuick
import Tafelo.Kit
import Tafelo.Components

// The update-soon card: a warning that "Schliessen" closes.
Item {
    id: root

    property int entryId

    objectName: "UpdateSoonWidget"
    width: Window.width
    implicitHeight: box.height + 32

    UpdateSoonModel {
        id: model
    }

    TapHandler {
        onTapped: root.forceActiveFocus()
    }

    Rectangle {
        id: box
        x: 16
        y: 16
        width: parent.width - 32
        height: column.implicitHeight + 24
        color: VantorTheme.warning
        radius: 12
        border.width: 2
        border.color: "#F9CF58"

        Column {
            id: column
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "\ue002"
                font.family: "Material Icons Round"
                font.pixelSize: 24
                color: VantorTheme.primaryBackground
            }

            InfoText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Diese Version is Bald zu alt!"
                font: VantorTheme.overrideStyle(VantorTheme.titleMedium, {"fontFamily": "Roboto", "fontSize": 15}).font
                color: VantorTheme.primaryBackground
            }

            InfoText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Bitte update deine App für die neusten Features"
                font: VantorTheme.overrideStyle(VantorTheme.bodyMedium, {"fontFamily": "Roboto"}).font
                color: VantorTheme.primaryBackground
            }

            VTButtonWidget {
                objectName: "closeButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Schliessen"
                tapAction: () => model.close(root.entryId)
                options: VTButtonOptions {
                    height: 40
                    leftPadding: 16
                    rightPadding: 16
                    color: VantorTheme.error
                    borderRadius: 8
                    textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"fontFamily": "Roboto", "color": "white"})
                }
            }
        }
    }
}
