import QtQuick
import Tafelo.Kit
import Tafelo.Components

// The card under a highlighted element: a light-bulb badge, the title and the description.
Item {
    id: root

    property alias title: model.title
    property alias description: model.description

    implicitWidth: card.width + 32
    implicitHeight: card.height + 32

    WalkthroughComponentModel {
        id: model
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
        x: 16
        y: 16
        width: Window.width * 0.9
        height: column.implicitHeight + 32
        color: VantorTheme.secondaryBackground
        radius: 16

        Column {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16

            Rectangle {
                width: 60
                height: 60
                radius: 30
                color: VantorTheme.accent2

                Text {
                    anchors.centerIn: parent
                    text: "\ue90f"
                    font.family: "Material Icons"
                    font.pixelSize: 30
                    color: VantorTheme.primary
                }
            }

            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: model.shownTitle
                font: VantorTheme.overrideStyle(VantorTheme.headlineSmall, {"fontFamily": "Roboto"}).font
                color: VantorTheme.primaryText
            }

            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: model.shownDescription
                font: VantorTheme.overrideStyle(VantorTheme.bodyMedium, {"fontFamily": "Roboto"}).font
                color: VantorTheme.primaryText
            }
        }
    }
}
