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
    color: "#4CCE035F"
    border.width: 1
    border.color: look.badgeBorder

    InfoText {
        id: label
        anchors.centerIn: parent
        text: badge.look.badge
        textFormat: Text.PlainText
        color: "#95A1AC"
        font.family: "Roboto"
        font.pixelSize: 14
    }
}
