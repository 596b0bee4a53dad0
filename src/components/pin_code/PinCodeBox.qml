import QtQuick
import Tafelo.Kit

// One box of the PIN-code field: its border changes colour in 150 ms, a new digit slides up
// into it from half its height below.
Rectangle {
    id: box

    property string digit
    property bool showsCursor
    property color borderColor

    width: 44
    height: 44
    radius: 12
    color: "transparent"
    border.width: 2
    border.color: borderColor
    clip: true

    Behavior on border.color {
        ColorAnimation {
            duration: 150
            easing.type: Easing.InOutQuad
        }
    }

    Text {
        id: digitText
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        y: (box.height - height) / 2
        text: box.digit
        font: VantorTheme.bodyLarge.font
        color: VantorTheme.primaryText
        // The code is secret: the field says its name, never its digits.
        Accessible.ignored: true

        onTextChanged: if (text !== "")
            slideIn.restart()

        NumberAnimation on y {
            id: slideIn
            running: false
            from: box.height / 2 + (box.height - digitText.height) / 2
            to: (box.height - digitText.height) / 2
            duration: 150
            easing.type: Easing.InOutQuad
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: 2
        height: 20
        color: VantorTheme.primary
        visible: box.showsCursor
    }
}
