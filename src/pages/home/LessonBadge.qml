import QtQuick
import Tafelo.Kit

// "L" and the lesson's number on the badge fill, framed in its decided colour.
Rectangle {
    id: badge

    required property var look

    visible: look.badge !== ""
    implicitWidth: label.implicitWidth + 10
    implicitHeight: label.implicitHeight + 4
    radius: 4
    color: VantorTheme.accent1
    border.width: 1
    border.color: look.badgeBorder

    InfoText {
        id: label
        anchors.centerIn: parent
        text: badge.look.badge
        textFormat: Text.PlainText
        color: VantorTheme.secondaryText
        font.family: "Roboto"
        font.pixelSize: 14
    }
}
