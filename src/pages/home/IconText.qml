import QtQuick
import Tafelo.Kit

// A material icon followed by a text from the server, shrunk to fit the width it is given.
ShrinkToFit {
    id: part

    property string glyph
    property string text
    property color color: VantorTheme.secondaryText
    property int pixelSize: 12
    property int maximumLineCount: 1
    property real textWidth: -1

    Row {
        spacing: 3

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: part.glyph
            color: part.color
            font.family: "Material Icons"
            font.pixelSize: part.pixelSize + 4
        }
        // Several lines wrap at words; a word longer than the width shrinks the whole text.
        InfoText {
            readonly property bool wraps: part.maximumLineCount > 1 && part.textWidth >= 0
            anchors.verticalCenter: parent.verticalCenter
            width: part.textWidth >= 0 ? part.textWidth : implicitWidth
            height: wraps ? Math.min(implicitHeight, Math.ceil(part.pixelSize * 1.25) * part.maximumLineCount) : implicitHeight
            text: part.text
            textFormat: Text.PlainText
            color: part.color
            font: VantorTheme.overrideStyle(VantorTheme.bodySmall, {"fontFamily": "Roboto", "fontSize": part.pixelSize}).font
            wrapMode: part.maximumLineCount > 1 ? Text.WordWrap : Text.NoWrap
            maximumLineCount: part.maximumLineCount
            fontSizeMode: wraps ? Text.Fit : Text.FixedSize
            minimumPixelSize: 6
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
