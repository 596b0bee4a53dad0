import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// One meal of a weekly menu: its title over its first price and "Mehr". Raised or flat.
Item {
    id: card

    objectName: "mealCard"
    required property var modelData
    property bool raised: true

    signal tapped(int meal)

    implicitHeight: content.implicitHeight + 24
    Accessible.role: Accessible.Button
    Accessible.name: [card.modelData.title, card.modelData.price, "Mehr"].filter(part => part).join(", ")
    Accessible.onPressAction: tap.clicked(null)
    KeyActivation.onActivated: tap.clicked(null)

    FocusFrame {
        cornerRadius: 10
    }

    ElevatedBackground {
        anchors.fill: parent
        color: VantorTheme.primaryBackground
        radius: 10
        elevation: card.raised ? 2 : 0
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: card.modelData.title
            font: VantorTheme.titleMedium.font
            color: VantorTheme.primaryText
        }

        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: card.modelData.price
                font: VantorTheme.bodyMedium.font
                color: VantorTheme.primaryText
            }

            Text {
                textFormat: Text.PlainText
                text: "Mehr"
                font: VantorTheme.labelMedium.font
                color: VantorTheme.secondaryText
            }

            Text {
                text: "\ue5cc"
                font.family: "Material Icons"
                font.pixelSize: 20
                color: VantorTheme.secondaryText
            }
        }
    }

    MouseArea {
        id: tap
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: card.tapped(card.modelData.meal)
    }
}
