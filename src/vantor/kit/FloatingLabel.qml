import QtQuick

// The label of a text field, placed inside the field: it rests where the text goes while the
// field is empty and unfocused, and otherwise stays visible, smaller, above the text, so that a
// filled field still says what it holds.
Text {
    // The field holds text (or typing in progress) or the focus.
    property bool floats
    property real restingY
    property real floatingY: 6

    objectName: "fieldLabel"
    textFormat: Text.PlainText
    y: floats ? floatingY : restingY
    transformOrigin: Item.TopLeft
    scale: floats ? 0.75 : 1
    // The field itself is named after its label.
    Accessible.ignored: true

    Behavior on y {
        NumberAnimation {
            duration: 150
        }
    }
    Behavior on scale {
        NumberAnimation {
            duration: 150
        }
    }
}
