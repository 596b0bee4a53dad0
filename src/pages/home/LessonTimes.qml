import QtQuick

// "start - end" of a lesson in its decided colour.
Row {
    id: times

    required property var look
    property string separator: " - "
    property real gap: 0
    property int pixelSize: 14

    spacing: gap

    Text {
        text: times.look.start
        textFormat: Text.PlainText
        color: times.look.timeColor
        font.family: "Roboto"
        font.pixelSize: times.pixelSize
    }
    Text {
        text: times.separator
        color: times.look.timeColor
        font.family: "Roboto"
        font.pixelSize: times.pixelSize
    }
    Text {
        text: times.look.end
        textFormat: Text.PlainText
        color: times.look.timeColor
        font.family: "Roboto"
        font.pixelSize: times.pixelSize
    }
}
