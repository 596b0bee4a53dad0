import QtQuick

// "start - end" of a lesson in its decided colour.
Row {
    id: times

    required property var look
    property string separator: " - "
    property real gap: 0
    property int pixelSize: 14

    spacing: gap

    Repeater {
        model: [times.look.start, times.separator, times.look.end]
        delegate: Text {
            required property string modelData
            text: modelData
            textFormat: Text.PlainText
            color: times.look.timeColor
            font.family: "Roboto"
            font.pixelSize: times.pixelSize
        }
    }
}
