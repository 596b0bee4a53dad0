import QtQuick
import Tafelo.Components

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

        // The code is a password: the accessibility bus gets the field's name and role, never its text.
        readonly property bool secretText: true

        anchors.fill: parent
        opacity: 0
        cursorVisible: false
        inputMethodHints: Qt.ImhDigitsOnly
        Accessible.role: Accessible.EditableText
        Accessible.name: "Code"
        text: field.controller.text
        onTextEdited: {
            field.controller.text = text;
            text = field.controller.text;
        }
        onActiveFocusChanged: field.controller.focused = activeFocus

        TapHandler {
            onTapped: input.forceActiveFocus()
        }
    }

    Connections {
        target: field.controller
        function onCompleted() {
            input.focus = false;
        }
    }

    Row {
        anchors.fill: parent
        spacing: (width - field.controller.length * 44) / (field.controller.length - 1)

        Repeater {
            model: field.controller.boxes

            PinCodeBox {
                required property var modelData
                digit: modelData.digit
                borderColor: modelData.borderColor
                showsCursor: modelData.showsCursor
            }
        }
    }
}
