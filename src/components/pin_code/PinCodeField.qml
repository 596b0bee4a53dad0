import QtQuick
import Tafelo.Kit
import Tafelo.Pages

// A PIN-code field of boxes spread across the row: digits only, shown in clear; the field gives
// up the keyboard focus when the last digit is typed.
Item {
    id: field

    required property PinCodeController controller

    implicitHeight: 44
    implicitWidth: 6 * 44 + 5 * 8

    TextInput {
        id: input
        objectName: "pinInput"
        anchors.fill: parent
        opacity: 0
        cursorVisible: false
        inputMethodHints: Qt.ImhDigitsOnly
        maximumLength: 64
        text: field.controller.text
        onTextEdited: {
            field.controller.text = text;
            text = field.controller.text;
        }
    }

    Connections {
        target: field.controller
        function onCompleted() {
            input.focus = false;
        }
    }

    Row {
        id: boxes
        anchors.fill: parent
        spacing: (width - field.controller.length * 44) / (field.controller.length - 1)

        Repeater {
            model: field.controller.length

            Rectangle {
                id: box
                required property int index
                readonly property string digit: field.controller.digitAt(index)

                width: 44
                height: 44
                radius: 12
                color: "transparent"
                border.width: 2
                border.color: field.controller.boxBorderColor(index, input.activeFocus)
                clip: true

                Behavior on border.color {
                    ColorAnimation {
                        duration: 150
                        easing.type: Easing.InOutQuad
                    }
                }

                Text {
                    id: digitText
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: (box.height - height) / 2
                    text: box.digit
                    font: VantorTheme.bodyLarge.font
                    color: VantorTheme.primaryText

                    // A new digit slides up from half the box's height below.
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

                // The cursor in the box where the next digit goes.
                Rectangle {
                    anchors.centerIn: parent
                    width: 2
                    height: 20
                    color: VantorTheme.primary
                    visible: input.activeFocus && box.index === field.controller.activeBox && !field.controller.complete
                }
            }
        }
    }

    TapHandler {
        onTapped: input.forceActiveFocus()
    }
}
