import QtQuick

// A material icon followed by a text from the server.
Row {
    id: part

    property string glyph
    property string text
    property color color: "#95A1AC"
    property int pixelSize: 12
    property int maximumLineCount: 1
    property real textWidth: -1

    spacing: 3

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: part.glyph
        color: part.color
        font.family: "Material Icons"
        font.pixelSize: part.pixelSize + 4
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: part.textWidth >= 0 ? part.textWidth : implicitWidth
        text: part.text
        textFormat: Text.PlainText
        color: part.color
        font.family: "Roboto"
        font.pixelSize: part.pixelSize
        wrapMode: part.maximumLineCount > 1 ? Text.Wrap : Text.NoWrap
        maximumLineCount: part.maximumLineCount
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
    }
}
