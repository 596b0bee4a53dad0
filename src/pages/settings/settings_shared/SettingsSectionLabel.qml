import QtQuick
import Tafelo.Kit

// A section label of the older settings page, in a bordered box.
Rectangle {
    property alias text: label.text

    implicitHeight: label.implicitHeight + 20
    radius: 8
    color: "transparent"
    border.width: 1
    border.color: VantorTheme.alternate

    InfoText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        x: 16
        font: VantorTheme.titleSmall.font
        color: VantorTheme.primaryText
    }
}
