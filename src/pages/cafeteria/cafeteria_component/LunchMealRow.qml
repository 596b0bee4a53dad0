import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// One meal of the lunch menu dialog: title, description when there is one, first price.
Rectangle {
    id: row

    objectName: "lunchMeal"
    required property var modelData

    signal tapped(int meal)

    implicitHeight: content.implicitHeight + 24
    radius: 10
    color: VantorTheme.primaryBackground
    Accessible.role: Accessible.Button
    Accessible.name: [row.modelData.title, row.modelData.description, row.modelData.person, row.modelData.price]
        .filter(part => part).join(", ")
    Accessible.onPressAction: tap.clicked(null)
    KeyActivation.onActivated: tap.clicked(null)

    FocusFrame {
        cornerRadius: 10
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6

        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: row.modelData.title
            font: VantorTheme.titleMedium.font
            color: VantorTheme.primary
        }

        Text {
            Layout.fillWidth: true
            visible: row.modelData.description !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: row.modelData.description
            font: VantorTheme.bodyMedium.font
            color: VantorTheme.secondaryText
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            Text {
                textFormat: Text.PlainText
                text: row.modelData.person
                font: VantorTheme.bodyMedium.font
                color: VantorTheme.primaryText
            }

            Text {
                textFormat: Text.PlainText
                text: row.modelData.price
                font: VantorTheme.bodyMedium.font
                color: VantorTheme.primaryText
            }

            Text {
                text: "\ue5d3"
                font.family: "Material Icons"
                font.pixelSize: 20
                color: VantorTheme.primary
            }
        }
    }

    MouseArea {
        id: tap
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.tapped(row.modelData.meal)
    }
}
