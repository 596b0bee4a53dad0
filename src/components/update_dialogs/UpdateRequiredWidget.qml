import QtQuick
import Tafelo.Kit
import Tafelo.Components

// The update-required card: it leads only to the update page and cannot be closed.
Item {
    id: root

    property int entryId

    objectName: "UpdateRequiredWidget"
    width: Window.width
    implicitHeight: card.height
    focus: true

    // Escape (or the back key) does not close this dialog.
    Keys.onEscapePressed: event => event.accepted = true
    Keys.onBackPressed: event => event.accepted = true

    UpdateRequiredModel {
        id: model
    }

    Component.onCompleted: forceActiveFocus()

    TapHandler {
        onTapped: root.forceActiveFocus()
    }

    SoftShadow {
        anchors.fill: card
        blurRadius: 4
        cornerRadius: card.radius
        verticalOffset: 2
        strength: 0x33 / 255
    }

    Rectangle {
        id: card
        width: parent.width
        height: column.implicitHeight + 48
        color: VantorTheme.secondaryBackground
        radius: 16

        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 20

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "\ue62a"
                font.family: "Material Icons Round"
                font.pixelSize: 60
                color: VantorTheme.primary
            }

            InfoText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Update benötigt!"
                font: VantorTheme.overrideStyle(VantorTheme.headlineMedium, {"fontFamily": "Roboto"}).font
                color: VantorTheme.primaryText
            }

            InfoText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Bitte update deine App um ihre neusten Features weiterhin zu verwenden."
                font: VantorTheme.overrideStyle(VantorTheme.bodyMedium, {"fontFamily": "Roboto"}).font
                color: VantorTheme.secondaryText
            }

            VTButtonWidget {
                objectName: "updateButton"
                width: parent.width
                text: "Update"
                tapAction: () => model.openUpdatePage()
                options: VTButtonOptions {
                    height: 50
                    color: VantorTheme.primary
                    borderRadius: 12
                    textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"fontFamily": "Roboto", "color": "white"})
                }
            }
        }
    }
}
