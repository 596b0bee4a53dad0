import QtQuick
import Tafelo.Kit

// "start - end" of a lesson in its decided colour (bodyMedium), shrunk to fit its width.
ShrinkToFit {
    id: times

    required property var look
    property string separator: " - "
    property real gap: 0
    property int pixelSize: 14
    readonly property font timeFont: VantorTheme.overrideStyle(VantorTheme.bodyMedium, {"fontFamily": "Roboto", "fontSize": times.pixelSize}).font

    Row {
        spacing: times.gap

        InfoText {
            text: times.look.start
            textFormat: Text.PlainText
            color: times.look.timeColor
            font: times.timeFont
        }
        InfoText {
            text: times.separator
            color: times.look.timeColor
            font: times.timeFont
        }
        InfoText {
            text: times.look.end
            textFormat: Text.PlainText
            color: times.look.timeColor
            font: times.timeFont
        }
    }
}
